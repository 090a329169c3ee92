/*
 * Steps a small world in frames of 0.02 seconds and checks when the message panel appears, fades
 * and hides. The fixture builds a canvas with a panel, a text and the controller, and each test
 * then drives the controller through ShowMessage or ForceShowMessage. Time moves only through
 * world.Step, so the step counts are the durations under test.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/ui_controller.h"

using namespace engine;
using namespace filiz;

namespace {

struct PanelFixture : ::testing::Test {
    World world;
    UIController* controller = nullptr;
    GameObject* panel = nullptr;
    Text* label = nullptr;

    void SetUp() override {
        world.catalog().Add({"Level", nullptr, [this](World& w, const std::shared_ptr<void>&) {
                                 GameObject& canvas = w.CreateObject("Canvas");
                                 canvas.AddComponent<Canvas>();
                                 panel = &w.CreateObject("Message panel", &canvas.transform());
                                 label = &w.CreateObject("Text", &panel->transform()).AddComponent<Text>();
                                 controller = &canvas.AddComponent<UIController>();
                                 controller->interactMessagePanel = *panel;
                             }});
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.Step(0.02f);  // starts: the panel is hidden
    }
    /// Calls ShowMessage every frame for `seconds`, counting how often the text appears at full opacity.
    int ShowEveryFrame(const std::string& text, float seconds) {
        int appearances = 0;
        // Starts from the panel's present state, so a message that is already up is not counted as
        // a new appearance.
        bool wasVisible = panel->activeSelf();
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            controller->ShowMessage(text);
            if (panel->activeSelf() && !wasVisible) {
                ++appearances;
                EXPECT_FLOAT_EQ(controller->canvasGroup->alpha, 1.0f);
            }
            world.Step(0.02f);
            wasVisible = panel->activeSelf();
        }
        return appearances;
    }
};

}  // namespace

TEST_F(PanelFixture, APromptCalledEveryFrameCyclesEveryTwoAndAHalfSeconds) {
    EXPECT_FALSE(panel->activeSelf());
    // The text comes up at about 0, 2.5 and 5 seconds; a fourth time would need 7.5.
    EXPECT_EQ(ShowEveryFrame("A", 6.0f), 3);
}

TEST_F(PanelFixture, ATextArrivingWhileBusyIsDroppedUnlessForced) {
    controller->ShowMessage("A");
    // One second, well inside the 2 seconds the first text is held.
    for (int i = 0; i < 50; ++i) world.Step(0.02f);
    controller->ShowMessage("B");
    EXPECT_EQ(label->text, "A");
    controller->ForceShowMessage("B");
    EXPECT_EQ(label->text, "B");
    EXPECT_FLOAT_EQ(controller->canvasGroup->alpha, 1.0f);
    // A fresh 2 + 0.5 seconds from the forced call.
    for (int i = 0; i < 124; ++i) world.Step(0.02f);
    // 124 steps are 2.48 seconds, just before the end; the 4 steps after them make 2.56.
    EXPECT_TRUE(panel->activeSelf());
    for (int i = 0; i < 4; ++i) world.Step(0.02f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(controller->IsBusy());
}

TEST_F(PanelFixture, NoFadeHidesAsSoonAsTheTimeIsUpAndASecondControllerRemovesItself) {
    controller->messageFadeDuration = 0;
    controller->ShowMessage("A");
    // 101 steps are 2.02 seconds, just past the holding time, with no fade to wait for.
    for (int i = 0; i < 101; ++i) world.Step(0.02f);
    EXPECT_FALSE(panel->activeSelf());

    GameObject& other = world.CreateObject("Other");
    // The handle turns empty when the object is destroyed, whereas the plain reference could no
    // longer be used to ask.
    Ref<GameObject> handle(other);
    other.AddComponent<UIController>();
    world.Step(0.02f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(UIController::Instance.Get(), controller);
}
