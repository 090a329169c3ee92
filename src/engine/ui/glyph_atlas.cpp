/*
 * Packs pictures left to right into shelves, each as high as its tallest entry. Allocate reserves
 * a place and Write then fills it. Changes of pixels or size raise the version, while only Reset
 * raises the generation, as it empties the atlas.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas::GlyphAtlas() {
    Reset();
}

void GlyphAtlas::Reset() {
    image_.width = kWidth;
    image_.height = kInitialHeight;
    image_.pixels.assign(size_t(kWidth) * kInitialHeight * 4, 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
    ++version_;
    dirty_ = true;
}

bool GlyphAtlas::Allocate(int width, int height, AtlasRect& out) {
    const int w = width + kPadding, h = height + kPadding;
    if (w > kWidth || h > kMaxHeight) return false;
    for (;;) {
        // With the shelf filled to 960, an entry of 100 plus padding would end at 1061, past 1024,
        // so it opens the next shelf.
        if (shelfX_ + w > image_.width) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h <= image_.height && shelfX_ + w <= image_.width) break;
        if (image_.height >= kMaxHeight) return false;
        Grow();
    }
    // The padding is reserved but left out of the returned rectangle, so Write leaves it
    // transparent.
    out = {shelfX_, shelfY_, width, height};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Write(const AtlasRect& where, const uint8_t* rgba, int strideBytes) {
    for (int row = 0; row < where.height; ++row) {
        std::memcpy(&image_.pixels[(size_t(where.y + row) * image_.width + where.x) * 4],
                    rgba + size_t(row) * strideBytes, size_t(where.width) * 4);
    }
    ++version_;
    dirty_ = true;
}

void GlyphAtlas::Grow() {
    // Only the height grows: shelves run across the whole width, so every one of them stays where it was.
    image_.height = std::min(image_.height * 2, kMaxHeight);
    image_.pixels.resize(size_t(image_.width) * image_.height * 4, 0);
    ++version_;
    dirty_ = true;
}

}  // namespace engine
