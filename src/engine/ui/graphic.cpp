/*
 * Gives a graphic its rectangle on waking, and multiplies its colour by the tint, with the group
 * alpha affecting opacity only.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() {
    RequireRect(gameObject());
}

Color Graphic::DrawColor(float alpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
}

}  // namespace engine
