#include "game/menus/texture_to_png.h"

#include "engine/core/log.h"
#include "engine/ui/canvas_raster.h"
#include "game/core/scene_load_manager.h"

namespace filiz {

std::filesystem::path TextureToPNG::TargetPath() const {
    std::filesystem::path folder = dataFolder;
    if (folder.empty())
        if (const SceneLoadManager* loader = SceneLoadManager::Instance.Get()) folder = loader->persistentDataPath;
    return folder / kFileName;
}

void TextureToPNG::Start() {
    const std::filesystem::path path = TargetPath();
    if (!texture) {
        engine::LogError("Texture boş, PNG'ye çevrilemiyor!");
        return;
    }
    const engine::Image& picture = *texture;
    const bool whole = picture.width > 0 && picture.height > 0 &&
                       picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height * 4;
    if (!whole) {
        // The encoder would read past a short pixel buffer.
        engine::LogError("Texture cannot be encoded as PNG: {}x{} with {} bytes of pixels", picture.width,
                         picture.height, picture.pixels.size());
        return;
    }
    // The writer reports a picture it cannot encode or a folder it cannot write to.
    if (engine::WritePng(picture, path.string())) engine::LogInfo("PNG dosyası kaydedildi: {}", path.string());
}

}  // namespace filiz
