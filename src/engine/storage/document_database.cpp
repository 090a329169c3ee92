/*
 * Turns field values into numbers or text, decides which collection names and document ids are
 * acceptable, and holds the one database that callers share. The embedded backend passes each
 * address through `InvalidAddress` before queuing work, and a non-null answer becomes a faulted
 * result. `Documents` keeps its instance in a function-local static, so it is built on first use.
 */
#include "engine/storage/document_database.h"

#include "engine/core/settings.h"
#include "engine/storage/document_embedded.h"

namespace engine {

// Linear search in which the first of any duplicate names wins; the pointer aims into `fields` and
// dies when that vector changes or goes away.
const DocumentValue* FindField(const DocumentFields& fields, std::string_view name) {
    for (const auto& [n, v] : fields)
        if (n == name) return &v;
    return nullptr;
}

std::optional<double> AsNumber(const DocumentValue& value) {
    // Integers beyond 2^53 in magnitude may be rounded here.
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value)) return *d;
    return std::nullopt;
}

std::string AsText(const DocumentValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return FormatNumber(*d);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    // No value gives the same empty string as empty text.
    return {};
}

namespace {

// Strict UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t length = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > s.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by sequence length: the bytes C0 AF decode to 0x2F, below the 0x80 that two
        // bytes require, so this overlong '/' is refused.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

bool IsValidDocumentId(std::string_view id) {
    if (id.empty() || id.size() > 1500) return false;
    if (id == "." || id == "..") return false;
    if (id.find('/') != std::string_view::npos) return false;
    // The length test keeps "__" and "___" valid, where prefix and suffix would overlap.
    if (id.size() >= 4 && id.starts_with("__") && id.ends_with("__")) return false;
    return IsValidUtf8(id);
}

const char* InvalidAddress(std::string_view collection, const std::string* id) {
    if (!IsValidDocumentId(collection)) return "not a valid collection name";
    if (id && !IsValidDocumentId(*id)) return "not a valid document id";
    return nullptr;
}

namespace {
std::unique_ptr<DocumentDatabase>& CurrentDatabase() {
    static std::unique_ptr<DocumentDatabase> database = EmbeddedDocumentDatabase::InMemory();
    return database;
}
}  // namespace

DocumentDatabase& Documents::Current() {
    return *CurrentDatabase();
}

void Documents::Install(std::unique_ptr<DocumentDatabase> database) {
    // The assignment destroys the previous database, so references obtained from `Current` must
    // not be kept across it.
    CurrentDatabase() = database ? std::move(database) : EmbeddedDocumentDatabase::InMemory();
}

}  // namespace engine
