/*
 * Saves an image as a PNG of four bytes a pixel with unpadded rows, checking the pixel count first
 * because the encoder is given no buffer length and would read past a short one.
 */
#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace engine {

bool SavePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        LogWarning("Cannot save {}: the picture is empty or its pixels do not match its size", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        LogWarning("Cannot write the picture {}", path);
        return false;
    }
    return true;
}

}  // namespace engine
