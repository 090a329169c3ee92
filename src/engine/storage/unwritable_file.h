#pragma once
// What the stores that keep a database file do with one in a folder that cannot be written: read it as it stands.
#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>

namespace engine {

/// Opens `file` to read only, as it stands on the disk: in a read-only folder SQLite cannot make the files that it
/// keeps beside a database, so they are not asked for, and changes that a killed game left in them are not seen.
/// Throws as opening does, also when there is no such file.
[[nodiscard]] std::unique_ptr<SQLite::Database> OpenUnwritable(const std::filesystem::path& file);

}  // namespace engine
