/*
 * Describes the command lines of the game and of the scripted player and reads them with CLI11.
 * Each parse function binds options to the fields of a local struct, whose initial values serve as
 * defaults, and passes it to the shared Run. Run returns either the filled struct or no options
 * and an exit code, so the caller tests the options first and leaves with the code when there are
 * none.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "engine/locale/localization.h"

namespace filiz {
namespace {

/// The codes of the languages the game offers, for an option that takes one.
std::vector<std::string> Locales() {
    return {std::begin(engine::Localization::kLocaleOrder), std::end(engine::Localization::kLocaleOrder)};
}

/// Reads "WxH" into width and height.
CLI::Option* AddSize(CLI::App& app, int& width, int& height) {
    // The callback runs later, during app.parse, and writes through these references, so the width
    // and height passed in must outlive the parse. Both callers pass fields of a struct that lives
    // until Run returns.
    return app
        .add_option_function<std::string>(
            "--size",
            [&](const std::string& s) {
                // The whole text must match, with two to five digits a side, so std::stoi below
                // cannot fail or overflow. "1280x720" gives 1280 and 720; "1280 x 720" is refused.
                static const std::regex form(R"((\d{2,5})x(\d{2,5}))");
                std::smatch m;
                if (!std::regex_match(s, m, form))
                    throw CLI::ValidationError("--size", "give it as WIDTHxHEIGHT, e.g. 1280x720");
                width = std::stoi(m[1]);
                height = std::stoi(m[2]);
                // Needed besides the pattern, which lets 100x100 through. The exception ends in
                // Run as an ordinary usage error.
                if (width < 320 || height < 240) throw CLI::ValidationError("--size", "the smallest window is 320x240");
            },
            "window size in pixels, WIDTHxHEIGHT")
        ->type_name("WxH");
}

template <class T>
Parsed<T> Run(CLI::App& app, T& options, int argc, char** argv) {
    app.set_version_flag("--version", std::string("filiz ") + FILIZ_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion&) {
        fmt::print("filiz {}\n", FILIZ_VERSION);
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        fmt::print(stderr, "error: {} (see --help)\n", e.what());
        return {std::nullopt, 2};
    }
    // Copies the struct only now, after a successful parse has filled it through the bound
    // references.
    return {options, 0};
}

}  // namespace

Parsed<GameOptions> ParseGameOptions(int argc, char** argv) {
    GameOptions o;
    CLI::App app{"Filiz: a game about saving water and energy, caring for nature and sorting waste."};
    app.add_option("--scene", o.scene, "start in this scene")->type_name("NAME");
    app.add_flag("--touch", o.touch, "play with the on-screen touch controls");
    AddSize(app, o.width, o.height);
    app.add_flag("--fullscreen", o.fullscreen, "fill the screen");
    // A value outside the range is a parse error, so the host does not get a negative limit from
    // here.
    app.add_option("--max-fps", o.maxFps, "highest frame rate; 0 for no limit")->check(CLI::Range(0, 1000));
    app.add_option("--data-dir", o.dataDir, "where saved data and logs are kept")->type_name("DIR");
    app.add_option("--config", o.configFile, "the settings file to read")->type_name("FILE");
    app.add_option("--seed", o.seed, "seed of the random source");
    app.add_flag("--verbose", o.verbose, "show information on the console, and the load and frame-rate overlays");
    app.add_flag("--time-to-play", o.timeToPlay,
                 "quit after the first frame the child can act in, printing the seconds since the process started");
    return Run(app, o, argc, argv);
}

Parsed<PlaythroughOptions> ParsePlaythroughOptions(int argc, char** argv) {
    PlaythroughOptions o;
    CLI::App app{"Plays Filiz without a window, as a person would, and reports each quest."};
    // The option is kept so that it can be set against --runs below.
    auto* scene =
        app.add_option("--scene", o.scene, "play only this scene (default: the whole run)")->type_name("NAME");
    // Quests are counted from 1 here, so 3 means that the first two are already done.
    app.add_option("--from-quest", o.fromQuest, "start at this quest of the scene, the earlier ones done")
        ->check(CLI::Range(1, 100));
    app.add_flag("--touch", o.touch, "play by touch");
    app.add_option("--character", o.character, "who to play")->check(CLI::IsMember({"boy", "girl"}));
    app.add_option("--locale", o.locale, "language of the texts")->check(CLI::IsMember(Locales()));
    app.add_option("--fps", o.fps, "frames per second of game time")->check(CLI::Range(5, 240));
    app.add_option("--seed", o.seed, "seed of the random source");
    AddSize(app, o.width, o.height);
    app.add_option("--shots", o.shotsDir, "save pictures of each quest's approach, play and end here")
        ->type_name("DIR");
    app.add_option("--monkey", o.monkeySeconds,
                   "at the start of each quest, this many seconds of random input, from the seed")
        ->check(CLI::Range(0.0, 36000.0));
    auto* runs =
        app.add_option("--runs", o.runs, "play the whole run this many times in one process")->check(CLI::Range(1, 10));
    app.add_option("--state", o.stateFile, "write a digest of the end state to this file")->type_name("FILE");
    app.add_flag("--verbose", o.verbose, "show information on the console");
    // A single scene and repeats of the whole run contradict each other, so giving both is a parse
    // error and ends with code 2.
    scene->excludes(runs);
    return Run(app, o, argc, argv);
}

}  // namespace filiz
