// Pictures of the pieces every mission repeats over the home: the tip arrow beside the child, and the
// close-up with its back button and the quiz card before and after a choice, in both languages; for judging by
// eye, run by hand: filiz_mission_shots DIR
#include <fmt/format.h>

#include <filesystem>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/quests/answer_marker.h"
#include "host_pictures.h"
#include "picture_tool.h"
#include "scenes/common/mission_answer_panel.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/common/mission_tip_arrow.h"
#include "scenes/common/player_rig.h"
#include "scenes/scene_list.h"

// Each language runs the same sequence in a fresh host: tip arrow, then close-up with the open
// question, then the question after a choice. Exit code 2 means that no folder was given, 1 that a
// host did not start.
int main(int argc, char** argv) {
    std::string dir;
    if (!filiz::PictureFolder(argc, argv, "", dir)) return 2;
    engine::TuneAllocator();
    for (const char* locale : {"tr", "en"}) {
        auto host = filiz::StartPictureHost(1280, 720, locale, false);
        if (!host) return 1;
        engine::World& world = host->world();
        for (int i = 0; i < 30; ++i) host->Frame(1 / 30.0f);

        // Only the root is filled in, from the scene's own player; it may be null, which the line
        // computing `ahead` allows for.
        filiz::PlayerRig rig;
        rig.root = world.Find("Player");
        // Stays at the origin if neither child is active; otherwise it becomes the active child's
        // position.
        engine::Vec3 at{0};
        for (engine::GameObject* child : {world.Find("Boy"), world.Find("Girl")})
            if (child && child->activeInHierarchy()) at = child->transform().position();
        // A point 1.5 units in front of the child, along +z when there is no player. A child at
        // (2, 0, 3) facing +x gives (3.5, 0, 3).
        const engine::Vec3 ahead = at + (rig.root ? rig.root->transform().forward() : engine::Vec3(0, 0, 1)) * 1.5f;

        filiz::MissionTipArrow& tip = filiz::BuildMissionTipArrow(world, ahead + engine::Vec3(0, 0.8f, 0));
        tip.GiveTip();
        for (int i = 0; i < 20; ++i) host->Frame(1 / 30.0f);
        const std::string name = fmt::format("{}/{}", dir, locale);
        engine::SavePng(host->Screenshot(), name + "_tip.png");
        // Taken back before the close-up is built, as the tip belongs to the first picture only.
        tip.CancelTip();

        engine::GameObject& canvas = world.CreateObject("Mission interface");
        canvas.AddComponent<engine::Canvas>().sortOrder = 2;
        filiz::MissionCloseUp& closeUp = filiz::BuildMissionCloseUp(
            world, rig, nullptr, canvas,
            {.position = at + engine::Vec3(0, 1.9f, 0), .lookAt = ahead + engine::Vec3(0, 0.2f, 0)});
        closeUp.Enter();
        // The texts are borrowed localization keys; only the second answer carries true.
        const filiz::MissionQuestion question{"quest.home.laundry.info_title",
                                              {{"quest.home.kitchen.info_title", false},
                                               {"quest.home.laundry.info_description", true},
                                               {"quest.home.bathroom.info_title", false}}};
        filiz::MissionAnswerPanel panel = filiz::BuildMissionAnswerPanel(world, canvas, question, {});
        for (int i = 0; i < 10; ++i) host->Frame(1 / 30.0f);
        engine::SavePng(host->Screenshot(), name + "_quiz.png");
        // Chooses the first answer, whose flag is false, so the last picture shows a wrong choice
        // beside the revealed right one.
        filiz::RevealAnswers(panel, *panel.answers[0].marker);
        // One frame is run so that the changed markers are drawn before the screenshot.
        host->Frame(1 / 30.0f);
        engine::SavePng(host->Screenshot(), name + "_answered.png");
    }
    return 0;
}
