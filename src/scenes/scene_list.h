#pragma once
// The build's scenes, in order, and the services that last the whole run.
#include <filesystem>
#include <string>

#include "engine/core/settings.h"
#include "engine/scene/world.h"

namespace filiz {

struct SceneOptions {
    bool verbose = false;  ///< shows the load overlay and the frame-rate counter
    std::filesystem::path dataDir;
    /// The chat assistant's key and endpoint; without a key no question leaves the computer.
    engine::ChatSettings chat;
};

/// Adds every scene of the build to the catalog, the first scene first.
void RegisterScenes(engine::SceneCatalog& catalog, const SceneOptions& options);
/// Makes the objects that live for the whole run (the scene loader, the input-mode check, the nickname holder),
/// as the first scene would; a level started by name finds them as if it had been reached from the menu.
void CreateRunServices(engine::World& world, const SceneOptions& options);
[[nodiscard]] std::string FirstSceneName();
/// The names of the catalog's scenes, separated by commas, for messages.
[[nodiscard]] std::string SceneNames(const engine::SceneCatalog& catalog);

}  // namespace filiz
