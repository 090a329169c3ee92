/*
 * Ties a label to a localized string; the callback writes prefix and text, and does nothing once
 * the label is gone.
 */
#include "scenes/common/localized_label.h"

#include "engine/ui/text.h"

namespace filiz {

void LocalizedLabel::Bind(engine::Text& label, std::string key, std::string prefix) {
    text_ = engine::LocalizedString(std::move(key));
    engine::Ref<engine::Text> target = label;
    text_.Subscribe(label, [target, prefix](const std::string& text) {
        if (target) target->text = prefix + text;
    });
}

}  // namespace filiz
