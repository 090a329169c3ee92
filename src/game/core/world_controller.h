#pragma once
// Switches a scene between day and night: one set of objects shows and the other hides, the sky, the ambient
// light and the sun change, the matching lighting scenario is selected, and listeners hear of it.
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Light;
class RenderSystem;
}  // namespace engine

namespace filiz {

/// A sky: its colour overhead and at the horizon, and how many stars show.
struct Skybox {
    engine::Color top;
    engine::Color horizon;
    float stars = 0;
};

class WorldController : public engine::Component {
public:
    enum class DayState { Day = 0, Night = 1 };

    static engine::Ref<WorldController> Instance;

    DayState WorldCurrentDayState = DayState::Day;  ///< the state the scene starts in
    std::vector<engine::Ref<engine::GameObject>> OnDayObjects;
    std::vector<engine::Ref<engine::GameObject>> OnNightObjects;
    Skybox DaySkybox;
    Skybox NightSkybox;
    engine::Color DayLightColor{1, 1, 1, 1};    ///< ambient sky colour and the sun's colour by day
    engine::Color NightLightColor{1, 1, 1, 1};  ///< the same by night
    engine::Ref<engine::Light> DirectionalLight;
    std::string scenarioDay = "Day";
    std::string scenarioNight = "Night";
    /// Told after every switch, also one to the same state: true for day.
    engine::Event<bool> OnDayNightChange;

    /// `Day` switches to day, `Night` to night; any other value does nothing.
    void ChangeState(DayState state);
    void ApplyCurrentState() { ChangeState(WorldCurrentDayState); }
    void ForceDay() { ChangeState(DayState::Day); }
    void ForceNight() { ChangeState(DayState::Night); }

    void Awake() override;
    void Start() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void SwitchToDay();
    void SwitchToNight();
    void ApplySky(const Skybox& sky, engine::Color light);
    void SelectScenario(const std::string& name);

    /// The lighting scenarios of the scene, looked up at start; null when the scene has none.
    engine::RenderSystem* scenarios_ = nullptr;
};

}  // namespace filiz
