#include "scenes/common/ui_elements.h"

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace filiz {

engine::GameObject& Element(engine::GameObject& parent, const char* name) {
    engine::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    engine::RequireRect(o);
    return o;
}

engine::Text& TextBlock(engine::GameObject& parent, const char* name, float size, engine::Color colour, bool bold) {
    engine::GameObject& o = Element(parent, name);
    auto& t = o.AddComponent<engine::Text>();
    t.fontSize = size;
    t.color = colour;
    t.bold = bold;
    t.raycastTarget = false;
    return t;
}

engine::Text& Label(engine::GameObject& parent, const char* name, float size, engine::Color colour, bool bold) {
    engine::Text& t = TextBlock(parent, name, size, colour, bold);
    t.vertical = engine::VerticalAlign::Middle;
    return t;
}

void Localize(engine::Text& label, const char* key, std::string prefix) {
    label.gameObject().AddComponent<LocalizedLabel>().Bind(label, key, std::move(prefix));
}

engine::Button& CloseCross(engine::GameObject& header, const char* name, float side) {
    engine::GameObject& o = Element(header, name);
    engine::RequireRect(o).Place({1, 0.5f}, {0, 0}, {side, side});
    auto& image = o.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = look::OptionCard();
    image.card.radius = side / 2;
    engine::Text& cross = Label(o, "Cross", look::kTitleText + 6, palette::kInk, true);
    engine::RequireRect(cross.gameObject()).Stretch();
    cross.horizontal = engine::HorizontalAlign::Center;
    cross.text = "×";
    auto& button = o.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    return button;
}

}  // namespace filiz
