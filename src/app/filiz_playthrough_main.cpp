// The scripted player: runs the shipped scenes without a window, as fast as it can, acting only through the
// input queue, and fails on any error or unexpected warning on the console. Random input, at the end, may be
// warned about (a level's button pressed again while it loads is refused with a warning); errors still fail it.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_host.h"
#include "app/options.h"
#include "app/scripted_player.h"
#include "engine/core/allocator.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    engine::TuneAllocator();
    const auto parsed = filiz::ParsePlaythroughOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const filiz::PlaythroughOptions& o = *parsed.options;

    // A data folder of its own, so that a run never sees or changes a player's saved game.
    std::string pattern = (std::filesystem::temp_directory_path() / "filiz-playthrough-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        fmt::print(stderr, "error: cannot make a temporary data folder\n");
        return 1;
    }
    const std::filesystem::path dataDir = pattern;

    int problems = 0;
    const filiz::ScriptedPlayer* playing = nullptr;
    engine::LogSubscription watch([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Info) return;
        if (level == engine::LogLevel::Warning && playing && playing->PlayingAtRandom()) return;
        ++problems;
        fmt::print(stderr, "playthrough: unexpected {}: {}\n", level == engine::LogLevel::Error ? "error" : "warning",
                   text);
    });

    filiz::HostSettings s;
    s.deterministic = true;
    s.hidden = true;
    s.seed = o.seed;
    s.width = o.width;
    s.height = o.height;
    s.maxFps = 0;
    s.touch = o.touch;
    s.verbose = o.verbose;
    s.locale = o.locale;
    s.dataDir = dataDir;
    s.configFile = dataDir / "config.toml";

    std::string error;
    int code = 0;
    {
        auto host = filiz::GameHost::Create(s, error);
        if (!host) {
            fmt::print(stderr, "error: {}\n", error);
            std::filesystem::remove_all(dataDir);
            return 1;
        }
        filiz::ScriptedPlayer player(*host, o);
        playing = &player;
        code = player.Run();
        playing = nullptr;
    }
    std::filesystem::remove_all(dataDir);
    if (problems > 0) {
        fmt::print(stderr, "playthrough: {} unexpected console message(s)\n", problems);
        return code ? code : 3;
    }
    return code;
}
