/*
 * Assembles interface elements from components: Element makes an object with its rectangle, and
 * the card and text builders put a look or wording on it. CloseCross chains them into a finished
 * button. Apart from CloseCross, nothing here positions what it makes, so callers place and align
 * the result through the returned reference.
 */
#include "scenes/common/ui_elements.h"

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace filiz {

engine::Canvas& ScreenCanvas(engine::GameObject& object, int sortOrder) {
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.matchWidthOrHeight = 1;
    engine::RequireRect(object);
    return canvas;
}

engine::GameObject& Element(engine::GameObject& parent, const char* name) {
    engine::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    engine::RequireRect(o);
    return o;
}

engine::UiImage& CardImage(engine::GameObject& element, const engine::CardStyle& style, std::optional<float> radius) {
    auto& image = element.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = style;
    // The style has already been copied into the image, so this radius rounds one card and leaves
    // the shared look as it was.
    if (radius) image.card.radius = *radius;
    return image;
}

engine::Text& TextBlock(engine::GameObject& parent, const char* name, float size, engine::Color colour, bool bold) {
    engine::GameObject& o = Element(parent, name);
    auto& t = o.AddComponent<engine::Text>();
    t.fontSize = size;
    t.color = colour;
    t.bold = bold;
    // Text often lies over a button, as the cross does in CloseCross, and would otherwise catch
    // the press meant for it.
    t.raycastTarget = false;
    return t;
}

engine::Text& Label(engine::GameObject& parent, const char* name, float size, engine::Color colour, bool bold) {
    engine::Text& t = TextBlock(parent, name, size, colour, bold);
    t.vertical = engine::VerticalAlign::Middle;
    return t;
}

void Localize(engine::Text& label, std::string key, std::string prefix) {
    // The binding sits on the label's own object, so both go together. Each call adds another
    // binding; call it once per label.
    label.gameObject().AddComponent<LocalizedLabel>().Bind(label, std::move(key), std::move(prefix));
}

engine::Button& CloseCross(engine::GameObject& header, const char* name, float side) {
    engine::GameObject& o = Element(header, name);
    engine::RequireRect(o).Place({1, 0.5f}, {0, 0}, {side, side});
    // Half the side as radius makes the square a circle: a side of 40 gets corners of 20.
    CardImage(o, look::OptionCard(), side / 2);
    engine::Text& cross = Label(o, "Cross", look::kTitleText + 6, palette::kInk, true);
    engine::RequireRect(cross.gameObject()).Stretch();
    cross.horizontal = engine::HorizontalAlign::Center;
    cross.text = "×";
    auto& button = o.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    return button;
}

}  // namespace filiz
