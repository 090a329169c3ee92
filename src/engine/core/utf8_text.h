#pragma once
// Walking UTF-8 text one whole character at a time, so that nothing shows half of one.
#include <cstddef>
#include <string_view>

namespace engine {

/// The offset just past the character that begins at `offset`; a stray byte counts as one character.
[[nodiscard]] size_t NextCharacterEnd(std::string_view text, size_t offset);
/// The number of characters in the text.
[[nodiscard]] size_t CharacterCount(std::string_view text);

}  // namespace engine
