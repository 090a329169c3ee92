#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/ui/texture_sink.h"

namespace engine {

void UiImage::SetPicture(Image picture) {
    pictureSize_ = {picture.width, picture.height};
    pending_ = std::move(picture);
}

void UiImage::Paint(PaintContext& context, const Rect& screen) {
    if (pending_) {
        if (own_ == 0) {
            own_ = context.textures.CreateTexture(*pending_);
        } else {
            context.textures.UpdateTexture(own_, *pending_);
        }
        texture = own_;
        pending_.reset();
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
