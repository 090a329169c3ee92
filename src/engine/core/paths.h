#pragma once
// Where the game keeps its data, reads its settings and finds its shipped files.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Reads one environment variable; nothing when it is unset or empty. Tests pass their own.
using EnvironmentVariables = std::function<std::optional<std::string>(const std::string& name)>;
[[nodiscard]] EnvironmentVariables SystemEnvironment();

/// What the command line may say about paths; unset fields take the defaults.
struct PathOverrides {
    std::optional<std::filesystem::path> dataDir;     ///< --data-dir
    std::optional<std::filesystem::path> configFile;  ///< --config
};

struct Paths {
    std::filesystem::path dataDir;     ///< $XDG_DATA_HOME/filiz, else ~/.local/share/filiz
    std::filesystem::path configFile;  ///< $XDG_CONFIG_HOME/filiz/config.toml, else ~/.config/filiz/config.toml
    std::filesystem::path cacheDir;    ///< $XDG_CACHE_HOME/filiz, else ~/.cache/filiz: what can be made again
    std::filesystem::path assetsDir;   ///< beside the executable

    /// The XDG rules, then the overrides. Creates nothing.
    static Paths Resolve(const PathOverrides& overrides, const EnvironmentVariables& env = SystemEnvironment());
};

/// The folder that holds the running executable, whatever the working directory.
[[nodiscard]] std::filesystem::path ExecutableDir();

/// `assets` beside the executable; tests live one folder further down, so its parent is tried too.
/// Empty when neither holds one.
[[nodiscard]] std::filesystem::path FindAssetsDir(const std::filesystem::path& exeDir = ExecutableDir());

}  // namespace engine
