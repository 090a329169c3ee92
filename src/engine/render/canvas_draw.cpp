/*
 * Appends rectangles to the draw list, merging neighbours that share texture and clip into one
 * command.
 */
#include "engine/render/canvas_draw.h"

namespace engine {

void CanvasDrawList::AddQuad(Vec2 min, Vec2 max, Color color, TextureId texture, Vec2 uvMin, Vec2 uvMax, Vec4 clip) {
    // Only the last command is compared, which keeps the drawing order and each command's indices
    // contiguous.
    if (commands.empty() || commands.back().texture != texture || commands.back().clip != clip) {
        commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0, clip});
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    // Texture v runs down the picture while y runs up the screen.
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMin.y}, color});
    // Two triangles sharing the diagonal from corner 0 to 2; a second quad gets 4, 5, 6, 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    commands.back().indexCount += 6;
}

}  // namespace engine
