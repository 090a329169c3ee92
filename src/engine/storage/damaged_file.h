#pragma once
// What the stores that keep a database file do with one that is damaged: keep it aside and begin anew.
#include <filesystem>
#include <optional>

namespace engine {

/// A database library's result code saying that the file is damaged or is a database that is not one of ours.
[[nodiscard]] bool IsDamagedFileCode(int code);

/// Moves `file` to the first free name of `<file>.damaged`, `<file>.damaged-2`, ..., its journal files along with
/// it; the new name, or none when the file could not be moved, in which case its journals stay with it.
[[nodiscard]] std::optional<std::filesystem::path> MoveDamagedAside(const std::filesystem::path& file);

}  // namespace engine
