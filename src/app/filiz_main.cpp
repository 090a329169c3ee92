/*
 * Turns the command line into host settings, creates the GameHost from them, loads the scene and
 * hands control to the host's loop until the game quits. Failures go to stderr, with exit code 1
 * when the host cannot be made and 2 when the scene does not start. With timeToPlay set, it
 * measures the start instead of playing.
 */
#include <fmt/format.h>

#include "app/game_host.h"
#include "app/options.h"
#include "engine/core/allocator.h"
#include "engine/diagnostics/process_clock.h"
#include "scenes/scene_list.h"

int main(int argc, char** argv) {
    engine::TuneAllocator();
    const auto parsed = filiz::ParseGameOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const filiz::GameOptions& o = *parsed.options;

    filiz::HostSettings s;
    s.seed = o.seed;
    s.width = o.width;
    s.height = o.height;
    s.fullscreen = o.fullscreen;
    s.maxFps = o.maxFps;
    s.touch = o.touch;
    s.verbose = o.verbose;
    s.requireDisplay = true;
    if (!o.dataDir.empty()) s.dataDir = o.dataDir;
    if (!o.configFile.empty()) s.configFile = o.configFile;
    // The same fallback as in StartScene, so that the scene prepared ahead is the one loaded
    // below.
    s.firstScene = o.scene.empty() ? filiz::FirstSceneName() : o.scene;

    std::string error;
    auto host = filiz::GameHost::Create(s, error);
    if (!host) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    if (!host->StartScene(o.scene, error)) {
        fmt::print(stderr, "error: {}\n", error);
        return 2;
    }
    if (o.timeToPlay) {
        // Frames as the game runs them, until the first in which the child can act has been shown.
        constexpr int kMostFrames = 600;
        // Each frame advances the game by 1/60 s, so 600 frames allow ten seconds of game time.
        for (int frame = 1; frame <= kMostFrames; ++frame) {
            host->Frame(1.0f / 60);
            if (host->Playable()) {
                fmt::print("playable after {:.3f} s, at frame {}\n", engine::SecondsSinceProcessStart(), frame);
                return 0;
            }
        }
        fmt::print(stderr, "error: the scene did not become playable in {} frames\n", kMostFrames);
        return 1;
    }
    return host->RunInteractive();
}
