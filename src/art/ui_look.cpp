/*
 * Sets the styles of cards and buttons and builds the key hint from them. The card styles are
 * layered: ActionCard and OptionCard start from PaperCard, and KeyCap starts from ActionCard. A
 * change to a base therefore reaches each field that the later style does not set itself.
 */
#include "art/ui_look.h"

#include "art/palette.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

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
    // Only fill, radius and outline width differ here; the shadow is still the paper card's.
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
    // Copying normal, whatever its default is, keeps the surface the same in every state.
    t.highlighted = t.normal;
    t.pressed = t.normal;
    t.selected = t.normal;
    t.disabled = t.normal;
    return t;
}

engine::Text& KeyCap(engine::GameObject& parent, const std::string& key, bool shadow, float width) {
    engine::GameObject& cap = parent.world().CreateObject("Key", &parent.transform());
    engine::RequireRect(cap);
    auto& capCard = cap.AddComponent<engine::UiImage>();
    capCard.style = engine::ImageStyle::Card;
    capCard.card = ActionCard();
    capCard.card.radius = 8;
    capCard.card.shadowSoftness = shadow ? 4 : 0;
    capCard.card.shadowOffset = {0, -2};
    // Neither the cap nor its letter is a raycast target, so the hint does not take the pointer
    // from what it lies on.
    capCard.raycastTarget = false;
    auto& capSize = cap.AddComponent<engine::LayoutElement>();
    // The text is not measured: zero or less gives a 34 by 34 square, so a longer name needs a
    // width from the caller.
    capSize.preferredWidth = width > 0 ? width : kKeyCap;
    capSize.preferredHeight = kKeyCap;
    engine::GameObject& name = parent.world().CreateObject("Letter", &cap.transform());
    // The label fills the cap, so that centring the text centres it on the key.
    engine::RequireRect(name).Stretch();
    auto& letter = name.AddComponent<engine::Text>();
    letter.fontSize = 20;
    letter.color = palette::kPaper;
    letter.bold = true;
    letter.raycastTarget = false;
    letter.wrap = false;
    letter.text = key;
    letter.horizontal = engine::HorizontalAlign::Center;
    letter.vertical = engine::VerticalAlign::Middle;
    // The label belongs to the object made here, so the reference must not be used once that
    // object is gone.
    return letter;
}

}  // namespace filiz::look
