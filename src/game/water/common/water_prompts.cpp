/*
 * Swaps a prompt for its touch variant, keeping the arguments.
 */
#include "game/water/common/water_prompts.h"

namespace filiz::water_prompts {

engine::LocalizedString ForDevice(const engine::LocalizedString& prompt, bool touch) {
    const std::string& key = prompt.key();
    // The suffix test lets a caller store the result and pass it in again, as RotatorTab does on
    // enabling.
    if (!touch || key.empty() || key.ends_with(".touch")) return prompt;
    const engine::Localization& texts = engine::Localization::Current();
    if (!texts.Find(texts.SelectedLocale().code, key + ".touch")) return prompt;
    return engine::LocalizedString(key + ".touch", prompt.arguments());
}

}  // namespace filiz::water_prompts
