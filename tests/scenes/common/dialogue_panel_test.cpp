/*
 * Runs a two-line conversation in a small world and checks that the character is held on the
 * ground while it lasts and released when it ends. The scene callback builds the interface, floor,
 * rig and panel, then connects the talk to the panel. After the rig has settled, Space is pressed
 * until the talk is over, while the greatest height reached is recorded.
 */
#include "scenes/common/dialogue_panel.h"

#include <gtest/gtest.h>

#include "engine/locale/localization.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_controller.h"
#include "game/quests/npc_talk_controller.h"
#include "scenes/common/hud.h"
#include "scenes/common/player_rig.h"

using namespace engine;
using namespace filiz;

namespace {

// Down and up go into separate steps, so one press advances the world by 0.04 s.
void Space(World& world) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = Key::Space;
    world.input().Push(e);
    world.Step(1 / 50.0f);
    e.type = InputEvent::Type::KeyUp;
    world.input().Push(e);
    world.Step(1 / 50.0f);
}

TEST(DialoguePanel, TheCharacterStandsStillThroughTheTalkAndSpaceDoesNotMakeItJump) {
    Prefs::Install(nullptr);
    World world;
    PlayerRig rig;
    NPCTalkController* talk = nullptr;
    world.catalog().Add({"Level", nullptr, [&](World& w, const std::shared_ptr<void>&) {
                             GameObject& canvas = BuildHud(w);
                             w.CreateObject("Floor").AddComponent<BoxCollider>(Vec3(40, 1, 40), Vec3(0, -0.5f, 0));
                             rig = BuildPlayerRig(w);
                             const DialoguePanel panel = BuildDialoguePanel(w, canvas);
                             talk = &w.CreateObject("Engineer").AddComponent<NPCTalkController>();
                             talk->dialogueLines.emplace_back("quest.home.tap.info_description");
                             talk->dialogueLines.emplace_back("quest.home.bath.info_description");
                             ConnectDialogue(*talk, panel);
                         }});
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    ShowCharacter(rig, CharacterKind::Boy);
    GameManager::Instance->Player = rig.boy->transform();
    // One second of steps lets the character come to rest before its height is taken as the ground
    // level.
    for (int i = 0; i < 50; ++i) world.Step(1 / 50.0f);
    vThirdPersonController& boy = PlayerRig::Controller(*rig.boy);
    const float ground = rig.boy->transform().position().y;

    talk->StartDialogue();
    EXPECT_TRUE(boy.forceStop);
    float highest = ground;
    while (talk->IsDialogueActive()) {
        Space(world);
        for (int i = 0; i < 10; ++i) {
            world.Step(1 / 50.0f);
            highest = std::max(highest, rig.boy->transform().position().y);
        }
        // Each round takes 12 steps, or 0.24 s; a talk that Space cannot finish fails here at 30 s
        // instead of looping forever.
        ASSERT_LT(world.time().time, 30);
    }
    EXPECT_LT(highest - ground, 0.02f);
    EXPECT_FALSE(boy.forceStop);

    // Free again, the same key jumps.
    Space(world);
    // The maximum carries over from the talk, where it had to stay within 0.02, so exceeding 0.2
    // needs a new jump.
    for (int i = 0; i < 15; ++i) {
        world.Step(1 / 50.0f);
        highest = std::max(highest, rig.boy->transform().position().y);
    }
    EXPECT_GT(highest - ground, 0.2f);
    Prefs::Install(nullptr);
}

}  // namespace
