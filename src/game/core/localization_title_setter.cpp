/*
 * On waking, fills the placeholder of each localized text and shows the last one on the Text
 * component of the same object. Later values and colours go to the label reference that Awake
 * stores.
 */
#include "game/core/localization_title_setter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace filiz {

void TitleData::SetTitle() {
    engine::FormatArgs args;
    args.Set(TargetPointer, ReplacedText);
    Title.SetArguments(std::move(args));
}

void LocalizationTitleSetter::Awake() {
    for (TitleData& t : Titles) t.SetTitle();
    PlaceableText = gameObject().GetComponent<engine::Text>();
    if (engine::Text* label = PlaceableText.Get(); label && !Titles.empty())
        label->text = Titles.back().Title.GetLocalizedString();
}

void LocalizationTitleSetter::UpdatePointerText(const std::string& value) {
    if (Titles.empty()) return;
    TitleData& last = Titles.back();
    // The value is stored even when there is no label to show it on.
    last.ReplacedText = value;
    last.SetTitle();
    if (engine::Text* label = PlaceableText.Get()) label->text = last.Title.GetLocalizedString();
}

void LocalizationTitleSetter::SetColor(engine::Color color) {
    if (engine::Text* label = PlaceableText.Get()) label->color = color;
}

}  // namespace filiz
