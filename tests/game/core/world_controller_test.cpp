/*
 * Exercises the switch between day and night: which objects show, the sky, light and render
 * scenario that go with each state, and the event that reports it. The fixture's Make builds a
 * controller with overlapping object lists and records each value the event sends. The render
 * system's environment belongs to the world, so the tests read the outcome there. Scenarios must
 * be added before the controller wakes, or its first switch finds none.
 */
#include "game/core/world_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

using namespace engine;
using namespace filiz;

namespace {

struct DayNightFixture : ::testing::Test {
    World world;
    GameObject* dayThing = nullptr;
    GameObject* nightThing = nullptr;
    GameObject* both = nullptr;
    Light* sun = nullptr;
    // One entry per OnDayNightChange, in order: true for day, false for night.
    std::vector<bool> told;

    WorldController& Make(WorldController::DayState start, bool withScenarios = true) {
        RenderSystem& render = world.System<RenderSystem>();
        if (withScenarios) {
            Environment day, night;
            day.exposure = 1.0f;
            night.exposure = 0.6f;
            night.fog = true;
            render.AddScenario("Day", day);
            render.AddScenario("Night", night);
        }
        // Nothing wakes until the scope ends, so the first switch already finds its lists and
        // colours, and the listener below hears it.
        World::WakeScope scope(world);
        dayThing = &world.CreateObject("sun hat");
        nightThing = &world.CreateObject("lit window");
        both = &world.CreateObject("both");
        sun = &world.CreateObject("Sun").AddComponent<Light>(Light::Type::Directional);
        auto& c = world.CreateObject("World").AddComponent<WorldController>();
        c.WorldCurrentDayState = start;
        // The null entry has to be passed over. The object in both lists shows which list is
        // applied last.
        c.OnDayObjects = {*dayThing, *both, nullptr};
        c.OnNightObjects = {*nightThing, *both};
        c.DaySkybox = {Color::Hex(0x6DB9F0), Color::Hex(0xE4F4FB), 0};
        c.NightSkybox = {Color::Hex(0x101A3C), Color::Hex(0x35467A), 1};
        c.DayLightColor = Color::Hex(0xFFF1D6);
        c.NightLightColor = Color::Hex(0x8090C0);
        c.DirectionalLight = *sun;
        c.OnDayNightChange.ConnectForever([this](bool day) { told.push_back(day); });
        return c;
    }
};

}  // namespace

TEST_F(DayNightFixture, ASceneThatStartsAtNightShowsItsNightAndSaysSo) {
    Make(WorldController::DayState::Night);
    world.Step(0.02f);
    EXPECT_FALSE(dayThing->activeSelf());
    EXPECT_TRUE(nightThing->activeSelf());
    EXPECT_TRUE(both->activeSelf()) << "the night list comes second and wins";
    const Environment& env = world.System<RenderSystem>().environment();
    EXPECT_FLOAT_EQ(env.exposure, 0.6f) << "the night scenario is selected";
    EXPECT_EQ(env.skyTop, Color::Hex(0x101A3C));
    EXPECT_EQ(sun->color, Color::Hex(0x8090C0));
    EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(DayNightFixture, EverySwitchIsToldAndDayTurnsTheFogOff) {
    WorldController& c = Make(WorldController::DayState::Day);
    world.Step(0.02f);
    // Asking for the state it is already in is still a full switch and is reported again.
    c.ChangeState(WorldController::DayState::Day);
    EXPECT_EQ(told, (std::vector<bool>{true, true}));
    EXPECT_FALSE(both->activeSelf()) << "a day switch hides what is in both lists";
    EXPECT_FALSE(world.System<RenderSystem>().environment().fog);
    c.ForceNight();
    // The Night scenario was added with its fog on, yet the environment's fog stays off here.
    EXPECT_FALSE(world.System<RenderSystem>().environment().fog) << "night leaves the fog as day left it";
    EXPECT_TRUE(c.CallMethod("Force Day"));
    EXPECT_EQ(told.back(), true);
    // 7 is no DayState, so nothing is reported: the count stays at four, from start, repeated day,
    // night and forced day.
    c.ChangeState(static_cast<WorldController::DayState>(7));
    EXPECT_EQ(told.size(), 4u);
}

TEST_F(DayNightFixture, ASecondControllerStaysButInstanceKeepsTheFirstAndAMissingScenarioSetWarns) {
    // Has to exist before Make, which may already log while the controller wakes.
    LogCapture log;
    WorldController& first = Make(WorldController::DayState::Day, false);
    // Created outside a WakeScope, so the first controller is in place before this one; it keeps
    // its own state and is not destroyed.
    auto& second = world.CreateObject("Second").AddComponent<WorldController>();
    second.WorldCurrentDayState = WorldController::DayState::Night;
    world.Step(0.02f);
    EXPECT_EQ(WorldController::Instance.Get(), &first);
    EXPECT_EQ(second.WorldCurrentDayState, WorldController::DayState::Night);
    EXPECT_TRUE(log.Contains("instance bulunamadı! APV aktif mi?", LogLevel::Warning));
}
