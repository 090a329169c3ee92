#include "engine/storage/damaged_file.h"

#include <sqlite3.h>

#include <string>

namespace engine {

namespace fs = std::filesystem;

bool IsDamagedFileCode(int code) {
    // SQLITE_ERROR here means the file is a database but not one of ours (tables of another shape).
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

std::optional<fs::path> MoveDamagedAside(const fs::path& file) {
    std::error_code ec;
    fs::path aside = file;
    aside += ".damaged";
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = file;
        aside += ".damaged-" + std::to_string(n);
    }
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    for (const char* sidecar : {"-journal", "-wal", "-shm"}) {
        fs::path from = file, to = aside;
        from += sidecar;
        to += sidecar;
        std::error_code ignored;
        if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
    }
    return aside;
}

}  // namespace engine
