#pragma once
// The café closing for the night: its lights go out group by group, each group after its own wait.
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Light;
}

namespace filiz {

struct LightHolder {
    float Delay = 0;  ///< seconds of game time after the group before
    std::vector<engine::Ref<engine::Light>> Lights;
};

class LightCloseableAnimation : public engine::Component {
public:
    std::vector<LightHolder> LightHolders;  ///< in the order they go out

    /// Each group in turn: its wait, then its lights off.
    engine::Routine CloseLightsWithDelay();
    /// The sum of the groups' waits, seconds.
    [[nodiscard]] float ReturnTotalSeconds() const;
    void CloseLights();

protected:
    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
