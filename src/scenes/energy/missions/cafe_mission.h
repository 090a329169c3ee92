#pragma once
// What the café's scene adds to its rules: its light groups burn at night until the café closes for the night;
// the tablets on the terrace show the times set on the close-up's cards; the square's clock turns its hands and
// the spinner cart rolls its wheels as it travels.
#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
class Light;
class Text;
}  // namespace engine

namespace filiz {

class Clock;
class CoffeQuestController;

/// The café's light groups at night: each burns, glass and lights, until its lights have been switched off by
/// the closing, and then stays dark; by day all are off.
class CafeNightLights : public engine::Component {
public:
    struct Group {
        std::vector<engine::Ref<engine::Light>> lights;
        engine::Material* glow = nullptr;  ///< the group's glowing glass, the renderer's own
        bool out = false;
    };
    std::vector<Group> groups;
    float glowAtNight = 0.85f;  ///< the glass's emission at night, 0 to 1, as the town's windows

    /// Every group burning again, as the café opens for a new evening.
    void Reopen();
    [[nodiscard]] bool Night() const { return night_; }

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool night);

    bool night_ = false;
    engine::Connection dayNight_;
};

/// Copies a text to another label each frame: the tablets' screens in the world show what their cards show.
class TextMirror : public engine::Component {
public:
    engine::Ref<engine::Text> from;
    engine::Ref<engine::Text> to;

    void LateUpdate() override;
};

/// The square clock's hands, set from the clock's time.
class ClockHands : public engine::Component {
public:
    engine::Ref<Clock> clock;
    engine::Ref<engine::Transform> hourHand;
    engine::Ref<engine::Transform> minuteHand;

    void LateUpdate() override;
};

/// The spinner cart's wheels roll with the distance it travels along its own x.
class CartWheels : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> wheels;
    float radius = 0.2f;  ///< metres

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vec3 last_{0};
    float angle_ = 0;  ///< degrees
};

}  // namespace filiz
