#include "art/ui_look.h"

#include "art/palette.h"

namespace filiz::look {

engine::CardStyle PaperCard() {
    engine::CardStyle s;
    s.fill = palette::kPaper;
    s.radius = 18;
    s.outlineWidth = 1.5f;
    s.outlineColor = palette::kInk.WithAlpha(0.12f);
    s.shadowColor = palette::kInk.WithAlpha(0.25f);
    s.shadowOffset = {0, -4};
    s.shadowSoftness = 14;
    return s;
}

engine::CardStyle ActionCard() {
    engine::CardStyle s = PaperCard();
    s.fill = palette::kAction;
    s.radius = 12;
    s.outlineWidth = 0;
    return s;
}

engine::CardStyle OptionCard() {
    engine::CardStyle s = PaperCard();
    s.fill = palette::kWallLight;
    s.radius = 14;
    s.outlineWidth = 1.5f;
    s.outlineColor = palette::kInk.WithAlpha(0.22f);
    s.shadowColor = palette::kInk.WithAlpha(0.16f);
    s.shadowOffset = {0, -2};
    s.shadowSoftness = 6;
    return s;
}

engine::ColorTints ButtonTints() {
    engine::ColorTints t;
    t.highlighted = engine::Color{0.93f, 0.96f, 0.95f, 1};
    t.pressed = engine::Color{0.82f, 0.82f, 0.82f, 1};
    return t;
}

engine::ColorTints FlatTints() {
    engine::ColorTints t;
    t.highlighted = t.normal;
    t.pressed = t.normal;
    t.selected = t.normal;
    t.disabled = t.normal;
    return t;
}

}  // namespace filiz::look
