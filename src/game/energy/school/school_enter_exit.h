#pragma once
// The school's two sides: inside, only the interior is active; outside, only the exterior. Each side also has
// the objects that belong to its doorway (the trigger to leave by, the other's entry).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class SchoolEnterExit : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> SchoolEnterObjects;  ///< active outside
    std::vector<engine::Ref<engine::GameObject>> SchoolExitObjects;   ///< active inside
    std::vector<engine::Ref<engine::GameObject>> SchoolInside;        ///< the interior
    std::vector<engine::Ref<engine::GameObject>> SchoolOutside;       ///< the exterior

    void SchoolEnter();
    void SchoolExit();

protected:
    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
