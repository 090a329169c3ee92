/*
 * Records quads into a draw list between Begin and Finish, clipping each one against the innermost
 * rectangle of a stack. Rounded shapes stretch a cached mask texture over a grid of quads, and
 * cards stack several such shapes. Glyph quads are recorded with coordinates in atlas pixels,
 * because the atlas may still grow while the list is being filled. Finish uploads the atlas and
 * then corrects those quads, so the list is ready to draw only after it.
 */
#include "engine/ui/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text_engine.h"

namespace engine {

CardStyle CardStyle::Scaled(float k) const {
    CardStyle s = *this;
    s.radius *= k;
    s.outlineWidth *= k;
    s.shadowOffset *= k;
    s.shadowSoftness *= k;
    return s;
}

CanvasPainter::CanvasPainter(TextEngine& text, TextureSink& sink) : text_(text), sink_(sink) {}

// Clears the clips and pending glyphs as well, so a push left over from an earlier list cannot
// affect this one.
void CanvasPainter::Begin(CanvasDrawList& list) {
    list_ = &list;
    list.Clear();
    clips_.clear();
    glyphVertices_.clear();
}

// The texture is created on the first call and afterwards uploaded again only when the atlas
// version has moved on.
void CanvasPainter::Finish() {
    const Image& atlas = text_.atlas().image();
    if (atlasTexture_ == 0) {
        atlasTexture_ = sink_.CreateTexture(atlas);
        atlasVersion_ = text_.atlas().Version();
    } else if (atlasVersion_ != text_.atlas().Version()) {
        sink_.UpdateTexture(atlasTexture_, atlas);
        atlasVersion_ = text_.atlas().Version();
    }
    if (list_) {
        const Vec2 size(atlas.width, atlas.height);
        // Each entry stands for four consecutive vertices. A glyph at row 256 has v 0.5 in an
        // atlas 512 high but 0.25 once it has grown to 1024, so the division waits for the final
        // height.
        for (uint32_t first : glyphVertices_) {
            for (uint32_t v = first; v < first + 4; ++v) {
                list_->vertices[v].uv /= size;
            }
        }
        // Glyph quads were recorded under a placeholder texture: point them at the atlas.
        for (CanvasCommand& c : list_->commands) {
            if (c.texture == kPendingAtlas) c.texture = atlasTexture_;
        }
    }
    glyphVertices_.clear();
    list_ = nullptr;
}

// Stores the intersection with the enclosing clip, so the top entry alone is enough for AddQuad.
void CanvasPainter::PushClip(const Rect& clip) {
    Rect r = clip;
    if (!clips_.empty()) {
        const Vec4& c = clips_.back();
        r = r.Intersect({c.x, c.y, c.z, c.w});
    }
    // A zero width means "no clip" to the renderer, so an empty clip keeps a sliver that covers nothing visible.
    if (r.width <= 0 || r.height <= 0) r = {r.x, r.y, 0.001f, 0};
    clips_.emplace_back(r.x, r.y, r.width, r.height);
}

void CanvasPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void CanvasPainter::AddQuad(Vec2 min, Vec2 max, Color color, TextureId texture, Vec2 uvMin, Vec2 uvMax) {
    if (!list_ || color.a <= 0 || max.x <= min.x || max.y <= min.y) return;
    const Vec4 clip = clips_.empty() ? Vec4(0) : clips_.back();
    // A positive width marks a real clip, and one without height rejects everything. Quads that
    // only touch the clip's edge are dropped too; those partly inside are recorded whole, with the
    // clip passed along.
    if (clip.z > 0 &&
        (clip.w <= 0 || max.x <= clip.x || min.x >= clip.x + clip.z || max.y <= clip.y || min.y >= clip.y + clip.w)) {
        return;
    }
    list_->AddQuad(min, max, color, texture, uvMin, uvMax, clip);
}

void CanvasPainter::FillRect(const Rect& r, Color color, TextureId texture, Vec2 uvMin, Vec2 uvMax) {
    AddQuad(r.Min(), r.Max(), color, texture, uvMin, uvMax);
}

// Each pair of radius and softness is uploaded once and then reused, whatever the size of the
// shape. Whole-number keys keep the cache small, which is why RoundedRect rounds both values
// first. `extent` returns the width of the corner in texels.
TextureId CanvasPainter::MaskTexture(int radius, int softness, int& extent) {
    const auto key = std::make_pair(radius, softness);
    if (auto it = masks_.find(key); it != masks_.end()) {
        extent = it->second.second;
        return it->second.first;
    }
    // The mask is a rounded square whose corner circles are centred `extent` pixels in from each side, with one
    // texel of flat middle that the edge and centre quads stretch.
    const int e = radius + softness;
    // Two corners plus the flat texel: radius 16 with softness 1 gives e = 17 and a side of 35.
    const int side = 2 * e + 1;
    Image mask;
    mask.width = mask.height = side;
    mask.pixels.resize(size_t(side) * side * 4);
    const float sigma = softness * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance from the flat middle texel, zero within its row or column. There only the
            // other axis counts, which makes the sides straight.
            const float qx = std::max(std::abs(x + 0.5f - (e + 0.5f)) - 0.5f, 0.0f);
            const float qy = std::max(std::abs(y + 0.5f - (e + 0.5f)) - 0.5f, 0.0f);
            // Distance outside the shape, whose straight edges lie `softness` texels in from the border.
            const float d = std::sqrt(qx * qx + qy * qy) - radius;
            // A sharp edge ramps over one texel around d = 0. A blurred one is half covered at d =
            // 0 and falls to about 2 percent at d = softness, which is two sigmas.
            const float a =
                softness <= 1 ? std::clamp(0.5f - d, 0.0f, 1.0f) : 0.5f * std::erfc(d / (sigma * std::sqrt(2.0f)));
            uint8_t* p = &mask.pixels[(size_t(y) * side + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    }
    const TextureId id = sink_.CreateTexture(mask);
    masks_[key] = {id, e};
    extent = e;
    return id;
}

void CanvasPainter::RoundedRect(const Rect& r, float radius, Color color, float softness) {
    if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
    const int soft = std::max(1, int(std::lround(softness)));
    // Limited to half the shorter side: a 100x40 rectangle asking for radius 30 gets 20, so the
    // corners do not overlap.
    int rad = int(std::lround(std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f)));
    // The flat middle of the mask must lie a whole blur width inside the edge, or it would not be fully covered.
    if (soft > 1) rad = std::max(rad, std::min(soft, int(std::min(r.width, r.height) * 0.5f)));
    int e = 0;
    const TextureId tex = MaskTexture(rad, soft, e);
    const float side = float(2 * e + 1);
    // The quads cover the shape grown by the softness on every side.
    const Rect o{r.x - soft, r.y - soft, r.width + 2 * soft, r.height + 2 * soft};
    // Corners keep their size in pixels while the middle column and row stretch. A shape 40 wide
    // with radius 20 has a middle column of no width, whose quads AddQuad drops.
    const float xs[4] = {o.x, o.x + e, o.x + o.width - e, o.x + o.width};
    const float ys[4] = {o.y + o.height, o.y + o.height - e, o.y + e, o.y};  // top down, as the texture runs
    const float ts[4] = {0, e / side, (e + 1) / side, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            AddQuad({xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}, color, tex, {ts[col], ts[row]},
                    {ts[col + 1], ts[row + 1]});
        }
    }
}

// Layers go from back to front: shadow, outline, fill. The outline is a full shape under the fill,
// so it also shows through a translucent fill. Alpha multiplies each layer separately.
void CanvasPainter::Card(const Rect& r, const CardStyle& style, float alpha) {
    if (style.shadowSoftness > 0 && style.shadowColor.a > 0) {
        const Rect s{r.x + style.shadowOffset.x, r.y + style.shadowOffset.y, r.width, r.height};
        RoundedRect(s, style.radius, style.shadowColor.WithAlpha(style.shadowColor.a * alpha), style.shadowSoftness);
    }
    Rect fill = r;
    float radius = style.radius;
    if (style.outlineWidth > 0 && style.outlineColor.a > 0) {
        RoundedRect(r, radius, style.outlineColor.WithAlpha(style.outlineColor.a * alpha));
        fill = r.Inset(style.outlineWidth);
        // The inner radius shrinks with the inset, which keeps the border even around corners:
        // radius 16 with an outline of 2 leaves 14.
        radius = std::max(0.0f, radius - style.outlineWidth);
    }
    RoundedRect(fill, radius, style.fill.WithAlpha(style.fill.a * alpha));
}

void CanvasPainter::Text(const TextLayout& layout, Vec2 topLeft, float alpha) {
    if (!list_) return;
    const Vec2 origin = glm::round(topLeft);
    for (const PlacedGlyph& g : layout.glyphs) {
        // Layout y runs down from the top left while canvas y runs up, so the glyph's largest y
        // becomes the quad's lowest.
        const Vec2 min{origin.x + g.min.x, origin.y - g.max.y};
        const Vec2 max{origin.x + g.max.x, origin.y - g.min.y};
        const Vec2 uvMin(g.source.x, g.source.y);
        const Vec2 uvMax(g.source.x + g.source.width, g.source.y + g.source.height);
        const size_t before = list_->vertices.size();
        AddQuad(min, max, g.color.WithAlpha(g.color.a * alpha), kPendingAtlas, uvMin, uvMax);
        // AddQuad may have dropped the glyph as clipped or invisible. Recording it anyway would
        // make Finish divide the coordinates of some other quad, or run past the end of the
        // vertices.
        if (list_->vertices.size() != before) glyphVertices_.push_back(uint32_t(before));
    }
}

}  // namespace engine
