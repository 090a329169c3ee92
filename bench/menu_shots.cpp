// Pictures of the main menu, screen by screen, in both languages and at three window sizes; for judging by eye,
// run by hand: filiz_menu_shots DIR [WIDTHxHEIGHT...]
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_image.h"
#include "game/core/localization_title_setter.h"
#include "host_pictures.h"
#include "picture_tool.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/scene_list.h"

namespace {

namespace names = filiz::menu_names;

// Finds its object by name with a walk that goes on while the visitor returns true and is ended by
// the first match. A name that matches nothing leaves the world as it was and is not reported.
void Show(engine::World& world, const char* name, bool on) {
    world.VisitObjects(true, [&](engine::GameObject& o) {
        if (o.name != name) return true;
        o.SetActive(on);
        return false;
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    if (!filiz::PictureFolder(argc, argv, " [WIDTHxHEIGHT...]", dir)) return 2;
    engine::TuneAllocator();
    std::vector<std::pair<int, int>> sizes;
    for (int i = 2; i < argc; ++i) {
        int w = 0, h = 0;
        // Both numbers must be read, so `1280x` is passed over in silence; if nothing usable is
        // left, the three default sizes apply.
        if (std::sscanf(argv[i], "%dx%d", &w, &h) == 2) sizes.emplace_back(w, h);
    }
    if (sizes.empty()) sizes = {{800, 600}, {1280, 720}, {2560, 1080}};
    for (auto [width, height] : sizes) {
        for (const char* locale : {"tr", "en"}) {
            // Each size and language gets a host of its own, so panels switched on for one set of
            // pictures do not show up in the next.
            auto host = filiz::StartPictureHost(width, height, locale, false, "MainMenu");
            if (!host) return 1;
            engine::World& world = host->world();
            const std::string stem = fmt::format("{}/{}x{}_{}", dir, width, height, locale);
            // Steps whole frames of 1/30 s, the fraction being cut off: 0.5 s gives 15 frames.
            auto run = [&](float seconds) {
                for (int i = 0; i < static_cast<int>(seconds * 30); ++i) host->Frame(1 / 30.0f);
            };
            auto shot = [&](const char* moment) { engine::SavePng(host->Screenshot(), stem + "_" + moment + ".png"); };
            run(1.2f);
            shot("splash");
            run(4.0f);
            shot("login");
            if (engine::GameObject* black = world.Find(names::kSplash)) {
                // Without the splash's rule the black image would stay; the pictures are of what it covers.
                if (auto* image = black->GetComponent<engine::UiImage>(); image && image->color.a > 0.5f) {
                    black->SetActive(false);
                    Show(world, names::kIntroScreen, false);
                    run(0.2f);
                    // The same moment name gives the same path, so this picture takes the place of
                    // the black one saved above.
                    shot("login");
                }
            }
            engine::InputEvent typed;
            typed.type = engine::InputEvent::Type::Text;
            typed.text = "Çağrı Öztürk";
            // A pushed event is only queued; the frames run next let the interface take it in
            // before the picture.
            world.input().Push(typed);
            run(0.5f);
            shot("typed");
            // The panels are switched directly from here on, not through their buttons. The dialog
            // lies over the login panel, which stays on until both are hidden.
            Show(world, names::kDialog, true);
            if (auto* title = world.FindObjectOfType<filiz::LocalizationTitleSetter>())
                title->UpdatePointerText("Çağrı Öztürk");
            run(0.5f);
            shot("dialog");
            Show(world, names::kDialog, false);
            Show(world, names::kLoginPanel, false);
            // The panel before is hidden first, so that two screens never share a picture.
            Show(world, names::kIntroPanel, true);
            run(0.5f);
            shot("intro");
            Show(world, names::kIntroPanel, false);
            Show(world, names::kCharacterPanel, true);
            run(1.0f);
            shot("children");
            Show(world, names::kCharacterPanel, false);
            Show(world, names::kLevelPanel, true);
            run(0.5f);
            shot("levels");
        }
    }
    return 0;
}
