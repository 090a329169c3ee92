// Pictures of the pause screen, open and on its way in, and of the leaderboard with no, three and twelve records,
// in both languages and at three window sizes; for judging by eye, run by hand: filiz_pause_shots DIR
#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "engine/ui/selectable.h"
#include "game/accounts/nick_name_holder.h"
#include "game/accounts/score_show_manager.h"
#include "game/accounts/user_data.h"
#include "host_pictures.h"
#include "picture_tool.h"

namespace {

constexpr const char* kNames[] = {"Çağrı", "Elif", "Mert",  "Zeynep", "Ada", "Deniz",
                                  "Ömer",  "Su",   "İlkay", "Barış",  "Ece", "Kuzey"};
/// The player of the pictures, whose own line shows a rank once there are three records.
constexpr const char* kPlayer = "Mert";

void Frames(filiz::GameHost& host, double seconds) {
    const double until = host.world().time().time + seconds;
    while (host.world().time().time < until) host.Frame(1 / 30.0f);
}

void Escape(engine::World& world) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::KeyDown;
    e.key = engine::Key::Escape;
    world.input().Push(e);
    e.type = engine::InputEvent::Type::KeyUp;
    world.input().Push(e);
}

/// Stores the records from `from` up to `to`, the player's own the third of them, and opens the board as the
/// pause screen's button does.
void ShowBoard(filiz::GameHost& host, int from, int to) {
    engine::DocumentDatabase& db = engine::Documents::Current();
    for (int i = from; i < to; ++i) {
        filiz::UserData record;
        record.Username = kNames[i];
        record.FinishTime = 96.5f - 6.25f * static_cast<float>(i);
        record.WrongCount = i % 4;
        db.Set(filiz::kScoreCollection, kNames[i], record.ToFields(), [](engine::TaskResult<engine::NoValue>) {});
    }
    db.WaitAndDeliver();
    if (engine::GameObject* button = host.world().Find("PauseLeaderboard"))
        button->GetComponent<engine::Button>()->Press();
    Frames(host, 0.5);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    if (!filiz::PictureFolder(argc, argv, "", dir)) return 2;
    engine::TuneAllocator();
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{800, 600}, {1280, 720}, {2560, 1080}};
    for (const Size& size : sizes) {
        for (const char* locale : {"tr", "en"}) {
            auto host = filiz::StartPictureHost(size.width, size.height, locale, false);
            if (!host) return 1;
            engine::World& world = host->world();
            if (!filiz::NickNameHolder::Instance) world.CreateObject("Nickname").AddComponent<filiz::NickNameHolder>();
            filiz::NickNameHolder::Instance->SetNickName(kPlayer);
            Frames(*host, 1.0);
            const std::string name = fmt::format("{}/{}x{}_{}", dir, size.width, size.height, locale);

            Escape(world);
            Frames(*host, 0.25);
            engine::SavePng(host->Screenshot(), name + "_pause_sliding.png");
            Frames(*host, 0.6);
            engine::SavePng(host->Screenshot(), name + "_pause_open.png");

            int stored = 0;
            for (int count : {0, 3, 12}) {
                ShowBoard(*host, stored, count);
                stored = count;
                engine::SavePng(host->Screenshot(), fmt::format("{}_board_{}.png", name, count));
                filiz::ScoreShowManager::Instance->ClearAndClose();
                Frames(*host, 0.1);
            }
        }
    }
    // On a touch screen: the pause button in the top row, and the panel it opens.
    for (const char* locale : {"tr", "en"}) {
        auto host = filiz::StartPictureHost(1280, 720, locale, true);
        if (!host) return 1;
        Frames(*host, 1.0);
        const std::string name = fmt::format("{}/1280x720_{}_touch", dir, locale);
        engine::SavePng(host->Screenshot(), name + "_hud.png");
        if (engine::GameObject* menu = host->world().Find("MenuButton")) menu->GetComponent<engine::Button>()->Press();
        Frames(*host, 0.8);
        engine::SavePng(host->Screenshot(), name + "_pause_open.png");
    }
    return 0;
}
