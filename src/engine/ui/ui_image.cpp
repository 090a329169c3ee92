/*
 * Paints a picture, a plain colour or a card. SetPicture only stores the pixels; Paint uploads
 * them when they changed or the texture generation moved on, and OnDestroy hands the texture back.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/texture_sink.h"
#include "engine/ui/ui_system.h"

namespace engine {

void UiImage::SetPicture(Image picture) {
    // The size is read before the move, which may leave the source picture empty.
    pictureSize_ = {picture.width, picture.height};
    picture_ = std::move(picture);
    pictureChanged_ = true;
}

void UiImage::OnDestroy() {
    if (own_ == 0) return;
    if (UiSystem* ui = world().FindSystem<UiSystem>()) ui->ReleaseTexture(own_, ownGeneration_);
    own_ = 0;
}

void UiImage::Paint(PaintContext& context, const Rect& screen) {
    if (picture_ && (pictureChanged_ || own_ == 0 || ownGeneration_ != context.textureGeneration)) {
        // An id from another generation cannot be updated, so the kept picture is uploaded again
        // as a new texture.
        if (own_ == 0 || ownGeneration_ != context.textureGeneration) {
            own_ = context.textures.CreateTexture(*picture_);
        } else {
            context.textures.UpdateTexture(own_, *picture_);
        }
        ownGeneration_ = context.textureGeneration;
        texture = own_;
        pictureChanged_ = false;
    }
    const Color c = DrawColor(context.alpha);
    if (style == ImageStyle::Card) {
        CardStyle s = card.Scaled(context.scale);
        s.fill = {s.fill.r * c.r, s.fill.g * c.g, s.fill.b * c.b, s.fill.a};
        context.painter.Card(screen, s, c.a);
        return;
    }
    Rect r = screen;
    if (preserveAspect && pictureSize_.x > 0 && pictureSize_.y > 0) {
        // The smaller ratio makes both sides fit: a 200 × 100 picture in a 100 × 100 rectangle
        // becomes 100 × 50, placed 25 down.
        const float k = std::min(r.width / pictureSize_.x, r.height / pictureSize_.y);
        const Vec2 size = pictureSize_ * k;
        r = {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
    }
    context.painter.FillRect(r, c, texture, uvMin, uvMax);
}

Vec2 UiImage::PreferredSize(TextEngine&, float, float) {
    return pictureSize_;
}

}  // namespace engine
