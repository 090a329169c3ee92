#pragma once
// Writing a file that the game keeps, so that a crash, a kill or a full disk never leaves it half written.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces `file` with `bytes` all at once: they go to a temporary file beside it, which is flushed to the disk
/// and renamed over it, and the folder is flushed too. Killed at any moment, the file holds the old bytes or the
/// new ones. Returns why it failed, if it did; the old file is then untouched and no temporary is left.
[[nodiscard]] std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
