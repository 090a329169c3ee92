#pragma once
// A picture or a rounded card. (Named apart from the RGBA picture type that textures are made from.)
#include <optional>

#include "engine/render/canvas_draw.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageStyle : uint8_t { Plain, Card };

class UiImage final : public Graphic {
public:
    ImageStyle style = ImageStyle::Plain;
    /// A texture the renderer already holds; 0 draws the colour alone.
    TextureId texture = 0;
    Vec2 uvMin{0, 0};  ///< top left of the part of the texture shown
    Vec2 uvMax{1, 1};
    /// For the card style; lengths in canvas units. The fill is multiplied by the colour.
    CardStyle card;
    /// Keeps the picture's shape, centred in the rectangle.
    bool preserveAspect = false;

    /// Shows a picture of our own; it goes to the renderer at the next drawing.
    void SetPicture(Image picture);

    void Paint(PaintContext& context, const Rect& screen) override;
    /// The picture's texture goes with the image, so that a scene built again does not pile them up.
    void OnDestroy() override;
    [[nodiscard]] Vec2 PreferredSize(TextEngine& text, float width, float scale) override;

private:
    std::optional<Image> picture_;
    bool pictureChanged_ = false;
    TextureId own_ = 0;
    uint64_t ownGeneration_ = 0;
    Vec2 pictureSize_{0, 0};
};

}  // namespace engine
