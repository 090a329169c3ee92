/*
 * Checks two components that connect a UI button to the game: one uses the interactable near the
 * player, the other toggles a sliding panel. Neither is expected to be connected at once, so the
 * tests step the world before they press. Button::Press plays the part of a touch, and a counting
 * interactable records what got through. The player is found through GameManager, which the
 * fixture therefore sets up before the button is added.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/game_manager.h"
#include "game/menus/mobile_interact_binding.h"
#include "game/menus/mobile_menu_input_binding.h"
#include "game/menus/screen_animation.h"
#include "game/player/interactable.h"

using namespace engine;
using namespace filiz;

namespace {

// Counts its two entry points apart, so a test can tell a real use (InteractAction) from the
// prompt (Interact).
class Tap : public Component, public IInteractable {
public:
    int prompts = 0;
    int uses = 0;
    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override { ++prompts; }
    void OnInteractExit() override {}
    void InteractAction(GameObject* /*player*/) override { ++uses; }
    [[nodiscard]] std::string GetInteractionText() const override { return {}; }
};

struct BindingFixture : ::testing::Test {
    World world;
    Tap* tap = nullptr;
    Button* button = nullptr;
    MobileInteractBinding* binding = nullptr;

    void SetUp() override {
        GameObject& girl = world.CreateObject("Girl");
        auto& checker = girl.AddComponent<PlayerInteractableChecker>();
        checker.detectionCenter = girl.transform();
        // The mask has one bit per layer, so the layer number is shifted into place here while the
        // sink below takes the plain number.
        checker.interactableLayer = 1u << kInteractableLayer;
        checker.SetEnabled(false);  // only the button uses it here
        GameObject& sink = world.CreateObject("Sink");
        sink.layer = kInteractableLayer;
        // One unit away with a radius of 0.3, the sink's surface is 0.7 from the girl's position.
        sink.transform().SetPosition({1, 0, 0});
        sink.AddComponent<SphereCollider>(0.3f);
        tap = &sink.AddComponent<Tap>();
        world.CreateObject("Game").AddComponent<GameManager>().Player = girl.transform();
    }
    // Kept out of SetUp so that a test can change the scene first, for example by removing the
    // player.
    void AddButton() {
        GameObject& o = world.CreateObject("Interact button");
        button = &o.AddComponent<Button>();
        binding = &o.AddComponent<MobileInteractBinding>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
};

}  // namespace

TEST_F(BindingFixture, BindsAfterThreeFramesAndUsesTheNearestOnEachClick) {
    AddButton();
    Frames(2);
    EXPECT_FALSE(binding->IsBound());
    // Pressed one frame too early: no handler is connected yet, so the press is lost and not kept
    // for later.
    button->Press();
    EXPECT_EQ(tap->uses, 0);
    Frames(1);
    ASSERT_TRUE(binding->IsBound());
    button->Press();
    button->Press();
    EXPECT_EQ(tap->uses, 2);
    EXPECT_EQ(tap->prompts, 0);
}

// Disabling must drop the handler at once, with no frame in between, and enabling starts the
// three-frame wait again.
TEST_F(BindingFixture, EnablingAgainLeavesOneHandlerAndDisablingRemovesIt) {
    AddButton();
    Frames(3);
    binding->SetEnabled(false);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    binding->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    // Switched off and on again before the first binding is made: still one.
    binding->SetEnabled(false);
    binding->SetEnabled(true);
    // One frame more than a binding needs, so a second wait left over from the first enabling
    // would have time to add its own listener.
    Frames(4);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    button->Press();
    EXPECT_EQ(tap->uses, 1);
}

TEST_F(BindingFixture, WithoutAnActiveCharacterNothingIsBound) {
    // Cleared before the button exists, so the binding finds no player from its first frame on.
    GameManager::Instance->Player.Reset();
    AddButton();
    Frames(5);
    EXPECT_FALSE(binding->IsBound());
    button->Press();
    EXPECT_EQ(tap->uses, 0);
}

// Two panels exist in the first pass, and the one created first, Pause, must be chosen over the
// animal card.
TEST(MenuBinding, TogglesTheScenesFirstSlidingPanelAndDoesNothingWithoutOne) {
    for (const bool withPanel : {true, false}) {
        World world;
        ScreenAnimation* panel = nullptr;
        if (withPanel) {
            GameObject& pause = world.CreateObject("Pause");
            pause.AddComponent<RectTransform>();
            panel = &pause.AddComponent<ScreenAnimation>();
            panel->EndPos = &world.CreateObject("Open").AddComponent<RectTransform>();
            world.CreateObject("Animal card").AddComponent<ScreenAnimation>();
        }
        GameObject& o = world.CreateObject("Menu button");
        auto& button = o.AddComponent<Button>();
        auto& binding = o.AddComponent<MobileMenuInputBinding>();
        for (int i = 0; i < 3; ++i) world.Step(0.02f);
        ASSERT_TRUE(binding.IsBound()) << "bound with or without a panel";
        EXPECT_EQ(binding.menu.Get(), &button);
        // In the pass without a panel this expects a null menuAnim, and the press that follows
        // must still be harmless.
        EXPECT_EQ(binding.menuAnim.Get(), panel);
        button.Press();
        if (panel) {
            EXPECT_TRUE(panel->IsOpen());
            button.Press();
            EXPECT_FALSE(panel->IsOpen());
        }
    }
}
