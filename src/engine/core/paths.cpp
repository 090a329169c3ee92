/*
 * Works out the game's data, settings, cache and asset paths from overrides, environment variables
 * and the place of the executable. Paths::Resolve does the joining: XdgDir picks a base folder,
 * falling back to one under Home, and FindAssetsDir looks on disk. The environment comes in as a
 * function, so a caller can supply its own values.
 */
#include "engine/core/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

EnvironmentVariables SystemEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* v = std::getenv(name.c_str());
        if (v == nullptr || *v == '\0') return std::nullopt;
        return std::string(v);
    };
}

namespace {

fs::path Home(const EnvironmentVariables& env) {
    // Without HOME the paths land under the system's temporary folder.
    if (auto home = env("HOME")) return *home;
    return fs::temp_directory_path();
}

// XDG says a relative value is to be ignored.
fs::path XdgDir(const EnvironmentVariables& env, const std::string& var, const fs::path& fallback) {
    if (auto v = env(var); v && fs::path(*v).is_absolute()) return *v;
    return Home(env) / fallback;
}

}  // namespace

Paths Paths::Resolve(const PathOverrides& overrides, const EnvironmentVariables& env) {
    Paths p;
    // An override is used exactly as given; "filiz" is appended only to the XDG folder.
    p.dataDir = overrides.dataDir ? *overrides.dataDir : XdgDir(env, "XDG_DATA_HOME", ".local/share") / "filiz";
    p.configFile = overrides.configFile ? *overrides.configFile
                                        : XdgDir(env, "XDG_CONFIG_HOME", ".config") / "filiz" / "config.toml";
    p.cacheDir = XdgDir(env, "XDG_CACHE_HOME", ".cache") / "filiz";
    p.assetsDir = FindAssetsDir();
    return p;
}

fs::path ExecutableDir() {
    std::error_code ec;
    // On Linux this link names the running binary. If it cannot be read, the working directory
    // stands in.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path FindAssetsDir(const fs::path& exeDir) {
    std::error_code ec;
    for (const fs::path& dir : {exeDir, exeDir.parent_path()}) {
        // The error code keeps an unreadable folder from throwing; it just counts as not found.
        // For /opt/game/tests this tries /opt/game/tests/assets, then /opt/game/assets.
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
    }
    return {};
}

}  // namespace engine
