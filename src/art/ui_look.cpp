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

}  // namespace filiz::look
