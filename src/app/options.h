#pragma once
// The command lines of the game and of the scripted player.
#include <cstdint>
#include <optional>
#include <string>

namespace filiz {

struct GameOptions {
    std::string scene;  ///< empty: the first scene of the build
    bool touch = false;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    int maxFps = 60;  ///< 0: no limit
    std::string dataDir;
    std::string configFile;
    uint64_t seed = 1;
    bool verbose = false;
    bool timeToPlay = false;  ///< quit after the first frame the child can act in, printing the time to it
};

struct PlaythroughOptions {
    std::string scene;  ///< empty: the whole run
    int fromQuest = 0;  ///< from 1; 0 means from the start
    bool touch = false;
    std::string character = "girl";
    std::string locale = "tr";
    int fps = 30;  ///< frames per second of game time
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string shotsDir;
    double monkeySeconds = 0;
    int runs = 1;           ///< whole runs played one after the other in one process, as one registered player
    std::string stateFile;  ///< where the digest of the end state is written; empty: nowhere
    bool verbose = false;
    bool draw = false;  ///< draw every frame even without pictures to take, as the benchmark measures it
};

/// Either the options, or the exit code to leave with (after --help, --version or a bad option, which has been
/// reported in one line).
template <class T>
struct Parsed {
    std::optional<T> options;
    int exitCode = 0;
};

Parsed<GameOptions> ParseGameOptions(int argc, char** argv);
Parsed<PlaythroughOptions> ParsePlaythroughOptions(int argc, char** argv);

}  // namespace filiz
