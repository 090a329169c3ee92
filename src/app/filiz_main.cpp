#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/game_host.h"
#include "app/options.h"
#include "engine/core/allocator.h"

namespace {

/// Seconds since this process was started, by the kernel's record of its start; negative when it cannot be read.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name, in brackets, may hold spaces; the fields after it are counted from its closing bracket.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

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
        for (int frame = 1; frame <= kMostFrames; ++frame) {
            host->Frame(1.0f / 60);
            if (host->Playable()) {
                fmt::print("playable after {:.3f} s, at frame {}\n", SecondsSinceProcessStart(), frame);
                return 0;
            }
        }
        fmt::print(stderr, "error: the scene did not become playable in {} frames\n", kMostFrames);
        return 1;
    }
    return host->RunInteractive();
}
