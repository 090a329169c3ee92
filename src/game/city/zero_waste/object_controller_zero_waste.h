#pragma once
// The house's rooms: one room object is shown at a time, and each right answer moves on to the next, back to
// the first after the last.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class ObjectControllerZeroWaste : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> MyObjects;  ///< in question order
    int CurrentObjectIndex = 0;

    /// Shows the room object at CurrentObjectIndex and leaves the others as they are.
    void SetUp();
    /// Hides the current room object and shows the next one.
    void SwitchNext();
};

}  // namespace filiz
