#pragma once
// The on-screen brush buttons of the planting view, for touch: each shows its key and, when pressed, sends that
// key as if it were typed, so that the painter hears the same thing from a finger as from the keyboard.
#include <array>
#include <string>

#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace filiz {

class PaintKeyButtons : public engine::Component {
public:
    /// The keys of the buttons in order: trees A and B, grass A and B, as the painter's keys.
    std::array<engine::Key, 4> keys{engine::Key::Num1, engine::Key::Num2, engine::Key::Num3, engine::Key::Num4};

    /// The key's label for button `index` ("1" to "4"); empty for a button that does not
    /// exist or a key that is not a digit.
    [[nodiscard]] std::string Label(int index) const;
    /// Sends the key of button `index`: down now, up a frame later. A bad index sends nothing.
    void Press(int index);

    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
