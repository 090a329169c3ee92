// Pictures of the quest card, the information card and the dialogue panel over the home, in both
// languages and at two window sizes; for judging by eye, run by hand: filiz_panel_shots DIR
#include <fmt/format.h>

#include <filesystem>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/locale/localization.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/quests/npc_talk_controller.h"
#include "game/quests/quest_iso.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_panels.h"
#include "host_pictures.h"
#include "picture_tool.h"
#include "scenes/common/dialogue_panel.h"
#include "scenes/common/quest_panels.h"
#include "scenes/scene_list.h"

int main(int argc, char** argv) {
    std::string dir;
    if (!filiz::PictureFolder(argc, argv, "", dir)) return 2;
    engine::TuneAllocator();
    struct Shot {
        int width, height;
        const char* locale;
        bool touch;
    };
    // Every pairing of two sizes and two languages without touch, then one touch round in Turkish.
    const Shot shots[] = {{1280, 720, "tr", false},
                          {1280, 720, "en", false},
                          {800, 600, "tr", false},
                          {800, 600, "en", false},
                          {1280, 720, "tr", true}};
    for (const Shot& shot : shots) {
        {
            // The host lives for one round of the loop, and all the objects created below belong
            // to its world.
            auto host = filiz::StartPictureHost(shot.width, shot.height, shot.locale, shot.touch);
            if (!host) return 1;
            engine::World& world = host->world();
            for (int i = 0; i < 30; ++i) host->Frame(1 / 30.0f);

            engine::GameObject& canvas = world.CreateObject("Quest interface");
            canvas.AddComponent<engine::Canvas>().sortOrder = 1;
            // The panels are built here only when the started scene has not already brought a
            // quest manager; the code below relies on `Instance` being set either way.
            if (!filiz::QuestManager::Instance) filiz::BuildQuestPanels(world, canvas);
            const filiz::DialoguePanel dialogue = filiz::BuildDialoguePanel(world, canvas);
            auto& talk = world.CreateObject("Speaker").AddComponent<filiz::NPCTalkController>();
            talk.dialogueLines.emplace_back("quest.home.kitchen.info_description");
            filiz::ConnectDialogue(talk, dialogue);
            dialogue.speaker->text = "👷";
            host->Frame(1 / 30.0f);

            filiz::QuestManager& quests = *filiz::QuestManager::Instance;
            // One quest and one information entry, so that both cards have something to show in
            // the same picture.
            quests.AddQuest(filiz::QuestAssets::Quest("home.kitchen"));
            quests.AddInfo(filiz::QuestAssets::Quest("home.living_room"));
            for (int i = 0; i < 30; ++i) host->Frame(1 / 30.0f);
            // The suffix is needed because the touch round shares its size and language with the
            // first one: without it both would write to `1280x720_tr_quest.png`.
            const std::string name =
                fmt::format("{}/{}x{}_{}{}", dir, shot.width, shot.height, shot.locale, shot.touch ? "_touch" : "");
            engine::SavePng(host->Screenshot(), name + "_quest.png");

            talk.StartDialogue();
            // Twelve frames are 0.4 s, short enough to catch the line while it is still being
            // written.
            for (int i = 0; i < 12; ++i) host->Frame(1 / 30.0f);
            engine::SavePng(host->Screenshot(), name + "_writing.png");
            // The same handler that the space key drives; the next picture shows the panel just
            // after it.
            talk.HandleSpaceInput();
            host->Frame(1 / 30.0f);
            engine::SavePng(host->Screenshot(), name + "_talk.png");
            // The dialogue is ended before the cards are folded, so the last picture is of the
            // cards alone.
            talk.StopDialogue();
            filiz::QuestManager::Instance->questCanvasController->UpdateQuestAnimatorMobile();
            filiz::QuestManager::Instance->infoCanvasController->UpdateAnimatorMobile();
            // Two thirds of a second for the folding to play.
            for (int i = 0; i < 20; ++i) host->Frame(1 / 30.0f);
            engine::SavePng(host->Screenshot(), name + "_folded.png");
            // The quest assets are reached through static calls and not through the host, so their
            // flags are cleared here before the next round starts.
            filiz::QuestAssets::ClearAllFlags();
        }
    }
    return 0;
}
