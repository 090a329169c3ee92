/*
 * Builds a panel button from a card image and a button component on one element, with the label as
 * its child, and leaves the wording to the caller.
 */
#include "scenes/city/missions/mission_buttons.h"

#include "art/palette.h"
#include "art/ui_look.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "scenes/common/ui_elements.h"

namespace filiz {

PanelButton MakePanelButton(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                            engine::Vec2 size, float textSize, bool action) {
    engine::GameObject& o = Element(parent, name);
    // The maximum is taken per axis, so a wide but flat button grows in height alone.
    engine::RequireRect(o).Place(anchor, at, glm::max(size, engine::Vec2(look::kTouchTarget)));
    auto& image = o.AddComponent<engine::UiImage>();
    image.style = engine::ImageStyle::Card;
    image.card = action ? look::ActionCard() : look::OptionCard();
    image.card.radius = 22;
    engine::Text& label = Label(o, "Label", textSize, action ? palette::kPaper : palette::kInk, true);
    engine::RectTransform& rect = engine::RequireRect(label.gameObject());
    rect.Stretch();
    // Negative on a stretched rect, this insets the text: a 110-unit square button leaves it 90 by
    // 98.
    rect.sizeDelta = {-20, -12};
    label.horizontal = engine::HorizontalAlign::Center;
    auto& button = o.AddComponent<engine::Button>();
    button.tints = look::ButtonTints();
    // Both pointers are non-owning and last only as long as the button's object.
    return {&button, &label};
}

}  // namespace filiz
