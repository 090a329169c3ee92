#pragma once
// One picture that holds every glyph drawn so far, packed in shelves. It grows (never shrinks) when full, keeping
// what it holds in place, so pixel rectangles handed out stay valid; texture coordinates are taken from them at
// drawing time against the atlas's size of that moment.
#include <cstdint>

#include "engine/render/canvas_draw.h"

namespace engine {

struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;  ///< pixels, from the top left of the atlas
};

class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;         ///< pixels
    static constexpr int kInitialHeight = 512;  ///< pixels; doubles as needed
    static constexpr int kMaxHeight = 4096;     ///< pixels; beyond it the atlas starts over
    static constexpr int kPadding = 1;          ///< empty pixels around each entry, against bleeding under filtering

    GlyphAtlas();

    /// Reserves a place for a picture of the given size; false when the atlas is full at its largest, which the
    /// caller answers with Reset.
    [[nodiscard]] bool Allocate(int width, int height, AtlasRect& out);
    /// Copies straight-alpha RGBA rows into a place returned by Allocate.
    void Write(const AtlasRect& where, const uint8_t* rgba, int strideBytes);

    [[nodiscard]] const Image& image() const { return image_; }
    /// Moves on with every change of the pixels or the size; a texture is stale when its copy is older.
    [[nodiscard]] uint64_t Version() const { return version_; }
    [[nodiscard]] bool dirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }
    /// Moves on when the atlas had to be emptied, which invalidates every rectangle handed out before.
    [[nodiscard]] uint64_t Generation() const { return generation_; }
    void Reset();

private:
    void Grow();

    Image image_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    uint64_t version_ = 1;
    uint64_t generation_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
