#include "engine/storage/unwritable_file.h"

#include <sqlite3.h>

#include <string>

namespace engine {

std::unique_ptr<SQLite::Database> OpenUnwritable(const std::filesystem::path& file) {
    // A file name inside a URI has its '?', '#' and '%' escaped.
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            static const char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    auto db = std::make_unique<SQLite::Database>(uri, SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    // Opening is lazy; this reads the header, so that a missing or foreign file shows itself here.
    db->exec("SELECT count(*) FROM sqlite_master");
    return db;
}

}  // namespace engine
