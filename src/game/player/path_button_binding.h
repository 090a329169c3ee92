#pragma once
// The touch button that toggles the path guide. A few frames after it is enabled it joins the button on its own
// object; the guide is reached at each press through its instance.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace filiz {

class MobilePathBinding : public engine::Component {
public:
    /// The button on this object, taken when binding.
    engine::Ref<engine::Button> path;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Bind();
    void Interact();

    /// One per binding made; each disabling takes back the latest.
    std::vector<engine::Connection> connections_;
};

}  // namespace filiz
