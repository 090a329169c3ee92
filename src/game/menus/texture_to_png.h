#pragma once
// Writes a picture to "SavedImage.png" in the player's data folder when it starts.
#include <filesystem>
#include <optional>

#include "engine/render/canvas_draw.h"
#include "engine/scene/component.h"

namespace filiz {

class TextureToPNG : public engine::Component {
public:
    static constexpr const char* kFileName = "SavedImage.png";

    std::optional<engine::Image> texture;
    /// The player's data folder; when empty, the scene loader's.
    std::filesystem::path dataFolder;

    /// Where the picture goes.
    [[nodiscard]] std::filesystem::path TargetPath() const;

    void Start() override;
};

}  // namespace filiz
