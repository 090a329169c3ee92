#pragma once
// Results of slow computations that depend on nothing but their inputs (the shading baked into a model's vertices,
// say), kept on disk from one run to the next under a hash of those inputs. An entry that is missing, was made from
// other inputs or is damaged reads as none: the caller computes the result again and stores it. A folder that
// cannot be written costs only the time; nothing the game shows depends on whether an entry was there.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// A 64-bit hash of a byte stream, fed piece by piece; the same pieces give the same value on every run.
class ContentHash {
public:
    ContentHash& Bytes(const void* data, size_t size);
    template <class T>
    requires std::is_trivially_copyable_v<T> ContentHash& Values(std::span<const T> values) {
        return Bytes(values.data(), values.size_bytes());
    }
    template <class T>
    requires std::is_trivially_copyable_v<T> ContentHash& Value(const T& value) { return Bytes(&value, sizeof value); }
    [[nodiscard]] uint64_t Digest() const;

private:
    void Block(const unsigned char* p);
    // Four lanes over blocks of 32 bytes, so that the multiplications of one block do not wait for each other.
    uint64_t lanes_[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull};
    unsigned char pending_[32] = {};
    size_t pendingBytes_ = 0;
    uint64_t length_ = 0;
};

class BakeCache {
public:
    /// Largest total of the entries kept (bytes); beyond it the entries read longest ago are removed when the
    /// cache is installed. A level's bakes take a few MiB.
    static constexpr uint64_t kDefaultMaxBytes = 256ull << 20;

    /// Keeps entries in `folder` (made when first written); an empty path turns the cache off. Call it before any
    /// thread reads or writes.
    static void Install(std::filesystem::path folder, uint64_t maxBytes = kDefaultMaxBytes);
    [[nodiscard]] static std::filesystem::path Folder();

    /// The bytes stored for `kind` and `key`, when an intact entry made for exactly that key is there.
    [[nodiscard]] static std::optional<std::string> Read(std::string_view kind, uint64_t key);
    /// Stores the bytes so that a reader sees either the whole entry or none; a failure is silent.
    static void Write(std::string_view kind, uint64_t key, std::string_view bytes);

    /// Where an entry lives, for tests that damage one.
    [[nodiscard]] static std::filesystem::path EntryPath(std::string_view kind, uint64_t key);
};

/// Reads a cached array of plain values of a known count; none when the entry is absent or of another size.
template <class T>
requires std::is_trivially_copyable_v<T>
[[nodiscard]] bool ReadCachedArray(std::string_view kind, uint64_t key, std::span<T> out) {
    const std::optional<std::string> bytes = BakeCache::Read(kind, key);
    if (!bytes || bytes->size() != out.size_bytes()) return false;
    std::memcpy(out.data(), bytes->data(), bytes->size());
    return true;
}
template <class T>
requires std::is_trivially_copyable_v<T>
void WriteCachedArray(std::string_view kind, uint64_t key, std::span<const T> values) {
    BakeCache::Write(kind, key, std::string_view(reinterpret_cast<const char*>(values.data()), values.size_bytes()));
}

}  // namespace engine
