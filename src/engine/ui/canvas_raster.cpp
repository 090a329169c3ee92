/*
 * Draws a canvas list into an image by testing pixel positions against each triangle, sampling its
 * texture and blending the result over what is there. Commands and their triangles are drawn in
 * list order, so later ones cover earlier ones. Textures are looked up by id in a sink that keeps
 * copies in memory. The finished picture can be encoded as PNG and written to disk.
 */
#include "engine/ui/canvas_raster.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"

namespace engine {
namespace {

Vec4 Sample(const Image* image, Vec2 uv) {
    if (!image || image->width == 0) return Vec4(1);
    // Texel centres lie at half positions, hence the shift: u = 0.5 in a picture 4 wide gives x =
    // 1.5, halfway between texels 1 and 2. The clamp repeats the border texels.
    const float x = std::clamp(uv.x * image->width - 0.5f, 0.0f, float(image->width - 1));
    const float y = std::clamp(uv.y * image->height - 0.5f, 0.0f, float(image->height - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, image->width - 1), y1 = std::min(y0 + 1, image->height - 1);
    const float fx = x - x0, fy = y - y0;
    auto texel = [&](int tx, int ty) {
        const uint8_t* p = &image->pixels[(size_t(ty) * image->width + tx) * 4];
        // Filtering happens on premultiplied values, as a texture unit with premultiplied upload would do.
        const float a = p[3] / 255.0f;
        return Vec4(p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a);
    };
    const Vec4 top = glm::mix(texel(x0, y0), texel(x1, y0), fx);
    const Vec4 bottom = glm::mix(texel(x0, y1), texel(x1, y1), fx);
    const Vec4 c = glm::mix(top, bottom, fy);
    // Divides the alpha back out. Halfway between opaque white and transparent black the mix is
    // 0.5 in all four channels, which becomes white at half alpha instead of grey.
    return c.a > 0 ? Vec4(Vec3(c) / c.a, c.a) : Vec4(0);
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies.
float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void Triangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c, const Image* texture, Vec4 clip,
              Image& target) {
    const float area = Edge(a.position, b.position, c.position);
    // Triangles without area are skipped, since the weights below divide by it.
    if (std::abs(area) < 1e-6f) return;
    Vec2 lo = glm::min(a.position, glm::min(b.position, c.position));
    Vec2 hi = glm::max(a.position, glm::max(b.position, c.position));
    if (clip.z > 0) {
        lo = glm::max(lo, Vec2(clip.x, clip.y));
        hi = glm::min(hi, Vec2(clip.x + clip.z, clip.y + clip.w));
    }
    // The end is exclusive: a span from 2.3 to 5.1 visits pixels 2 to 5. A clip outside the
    // triangle or the target leaves an empty range.
    const int x0 = std::max(0, int(std::floor(lo.x))), x1 = std::min(target.width, int(std::ceil(hi.x)));
    const int y0 = std::max(0, int(std::floor(lo.y))), y1 = std::min(target.height, int(std::ceil(hi.y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Nudged off the centre so that no sample lies exactly on the diagonal that two triangles of a quad share.
            const Vec2 p(x + 0.5f + 1e-3f, y + 0.5f + 1.7e-3f);
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // triangles need no particular order of corners.
            const float w0 = Edge(b.position, c.position, p) / area;
            const float w1 = Edge(c.position, a.position, p) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const Vec2 uv = a.uv * w0 + b.uv * w1 + c.uv * w2;
            // The whole triangle takes its first corner's colour; only the texture coordinates are
            // interpolated.
            const Color& col = a.color;
            const Vec4 t = Sample(texture, uv);
            const Vec4 src(t.r * col.r, t.g * col.g, t.b * col.b, t.a * col.a);
            // Canvas y runs up but image rows run down, so y = 0 is written to the last row.
            uint8_t* d = &target.pixels[(size_t(target.height - 1 - y) * target.width + x) * 4];
            const float da = d[3] / 255.0f;
            // Straight-alpha blending over a target that may itself be translucent. Source and
            // target both at alpha 0.5 give 0.75, with the source making up two thirds of the
            // colour.
            const float outA = src.a + da * (1 - src.a);
            for (int k = 0; k < 3; ++k) {
                const float dc = d[k] / 255.0f;
                const float v = outA > 0 ? (src[k] * src.a + dc * da * (1 - src.a)) / outA : 0;
                d[k] = uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            }
            d[3] = uint8_t(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255));
        }
    }
}

}  // namespace

TextureId MemoryTextureSink::CreateTexture(const Image& image) {
    ++creates_;
    images_[next_] = image;
    return next_++;
}

void MemoryTextureSink::UpdateTexture(TextureId id, const Image& image) {
    ++updates_;
    images_[id] = image;
}

// The pointer survives the adding of other textures, as a map does not move its entries, but not
// the destruction of this one.
const Image* MemoryTextureSink::Find(TextureId id) const {
    const auto it = images_.find(id);
    return it == images_.end() ? nullptr : &it->second;
}

void RasterizeCanvas(const CanvasDrawList& list, const MemoryTextureSink& textures, Image& target) {
    for (const CanvasCommand& command : list.commands) {
        // An id the sink does not hold also gives null, which Sample draws as plain white.
        const Image* texture = command.texture == 0 ? nullptr : textures.Find(command.texture);
        for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
            Triangle(list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                     list.vertices[list.indices[i + 2]], texture, command.clip, target);
        }
    }
}

bool WritePng(const Image& image, const std::string& path) {
    // Encoded in memory first, so that the picture on the disk is replaced whole or not at all.
    std::string bytes;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // Expects tightly packed rows of four bytes per pixel. The encoder hands its output to
    // `append`, which collects it in `bytes`, and returns 0 on failure.
    if (stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), image.width * 4) ==
        0) {
        LogError("Cannot encode the picture '{}' ({}x{})", path, image.width, image.height);
        return false;
    }
    if (const std::optional<std::string> failure = WriteFileAtomically(path, bytes)) {
        LogError("Cannot write the picture '{}' ({}); check that its folder exists and is writable", path, *failure);
        return false;
    }
    return true;
}

}  // namespace engine
