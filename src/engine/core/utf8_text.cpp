/*
 * Steps through UTF-8 text with the utf8 library, and counts by repeating that same step.
 */
#include "engine/core/utf8_text.h"

#include <utf8.h>

namespace engine {

size_t NextCharacterEnd(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    auto it = text.begin() + static_cast<std::ptrdiff_t>(offset);
    try {
        utf8::next(it, text.end());
    } catch (const utf8::exception&) {
        // Moving one byte past malformed input keeps the loop in CharacterCount advancing.
        return offset + 1;
    }
    return static_cast<size_t>(it - text.begin());
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at = NextCharacterEnd(text, at)) ++count;
    return count;
}

}  // namespace engine
