#pragma once
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace filiz {

/// One localized text with one named placeholder and its current value.
struct TitleData {
    engine::LocalizedString Title;
    std::string TargetPointer;  ///< the placeholder's name
    std::string ReplacedText;   ///< its value

    /// Gives the text its one argument: the placeholder and its value.
    void SetTitle();
};

/// Shows the last of its localized texts on the label beside it, and lets others fill in its placeholder.
class LocalizationTitleSetter : public engine::Component {
public:
    std::vector<TitleData> Titles;
    engine::Ref<engine::Text> PlaceableText;

    void UpdatePointerText(const std::string& value);
    void SetColor(engine::Color color);

    void Awake() override;
};

}  // namespace filiz
