#pragma once
// The flat, screen-space drawing that the interface produces each frame and the renderer draws over the scene.
// Positions are in pixels from the bottom left of the target; colours are sRGB with straight alpha.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// An RGBA8 picture, rows from the top, straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  ///< width * height * 4
};

/// A texture that the renderer owns; 0 is a plain white pixel.
using TextureId = uint32_t;

struct CanvasVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct CanvasCommand {
    TextureId texture = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Clip rectangle in pixels (x, y, width, height from the bottom left); a zero width means no clipping.
    Vec4 clip{0};
};

struct CanvasDrawList {
    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CanvasCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    /// Adds a rectangle with corners `min` and `max` and texture coordinates `uvMin` to `uvMax` (v down).
    void AddQuad(Vec2 min, Vec2 max, Color color, TextureId texture = 0, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1},
                 Vec4 clip = Vec4(0));
};

}  // namespace engine
