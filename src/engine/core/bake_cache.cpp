#include "engine/core/bake_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

// An entry: this mark, the key it was made for, the payload's size and hash, then the payload. The mark changes
// whenever the layout does, so an entry of an older layout reads as damaged.
constexpr char kMark[8] = {'F', 'L', 'Z', 'B', 'A', 'K', 'E', '1'};
constexpr size_t kHeaderBytes = sizeof kMark + 3 * sizeof(uint64_t);

struct CacheState {
    std::mutex mutex;
    fs::path folder;
};
CacheState& State() {
    static CacheState state;
    return state;
}

uint64_t PayloadHash(std::string_view bytes) {
    return ContentHash().Bytes(bytes.data(), bytes.size()).Digest();
}

// Entries read longest ago go first until the rest fit well under the limit, so that it is not met again at once;
// temporaries that a killed writer left behind go too.
void Trim(const fs::path& folder, uint64_t maxBytes) {
    struct Entry {
        fs::file_time_type time;
        uint64_t size;
        fs::path path;
    };
    std::vector<Entry> entries;
    uint64_t total = 0;
    std::error_code ec;
    const auto stale = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const fs::path& p = e.path();
        const fs::file_time_type time = e.last_write_time(ec);
        if (ec) continue;
        if (p.filename().string().find(".tmp-") != std::string::npos) {
            if (time < stale) fs::remove(p, ec);
            continue;
        }
        if (p.extension() != ".bin") continue;
        const uint64_t size = e.file_size(ec);
        if (ec) continue;
        entries.push_back({time, size, p});
        total += size;
    }
    if (total <= maxBytes) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& e : entries) {
        if (total <= maxBytes / 4 * 3) break;
        if (fs::remove(e.path, ec)) total -= e.size;
    }
}

}  // namespace

void ContentHash::Block(const unsigned char* p) {
    for (int i = 0; i < 4; ++i) {
        uint64_t word;
        std::memcpy(&word, p + 8 * i, 8);
        const uint64_t x = lanes_[i] + word * 0xC2B2AE3D27D4EB4Full;
        lanes_[i] = ((x << 31) | (x >> 33)) * 0x9E3779B97F4A7C15ull;
    }
}

ContentHash& ContentHash::Bytes(const void* data, size_t size) {
    // An empty span may carry no pointer at all, which memcpy must never be given.
    if (size == 0) return *this;
    const auto* p = static_cast<const unsigned char*>(data);
    length_ += size;
    if (pendingBytes_ > 0) {
        const size_t take = std::min(size, sizeof pending_ - pendingBytes_);
        std::memcpy(pending_ + pendingBytes_, p, take);
        pendingBytes_ += take;
        p += take;
        size -= take;
        if (pendingBytes_ < sizeof pending_) return *this;
        Block(pending_);
        pendingBytes_ = 0;
    }
    for (; size >= sizeof pending_; p += sizeof pending_, size -= sizeof pending_) Block(p);
    std::memcpy(pending_, p, size);
    pendingBytes_ = size;
    return *this;
}

uint64_t ContentHash::Digest() const {
    uint64_t h = Mix(length_);
    for (uint64_t lane : lanes_) h = Mix(h ^ lane);
    // What is left of the last block, one word at a time; bytes past its end are zero.
    for (size_t i = 0; i < pendingBytes_; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, pending_ + i, std::min<size_t>(8, pendingBytes_ - i));
        h = Mix(h ^ word);
    }
    return h;
}

void BakeCache::Install(fs::path folder, uint64_t maxBytes) {
    CacheState& s = State();
    {
        const std::lock_guard lock(s.mutex);
        s.folder = folder;
    }
    if (!folder.empty()) Trim(folder, maxBytes);
}

fs::path BakeCache::Folder() {
    CacheState& s = State();
    const std::lock_guard lock(s.mutex);
    return s.folder;
}

fs::path BakeCache::EntryPath(std::string_view kind, uint64_t key) {
    const fs::path folder = Folder();
    if (folder.empty()) return {};
    return folder / fmt::format("{}-{:016x}.bin", kind, key);
}

std::optional<std::string> BakeCache::Read(std::string_view kind, uint64_t key) {
    const fs::path path = EntryPath(kind, key);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    char header[kHeaderBytes];
    if (!in.read(header, kHeaderBytes)) return std::nullopt;
    uint64_t storedKey, size, hash;
    std::memcpy(&storedKey, header + sizeof kMark, 8);
    std::memcpy(&size, header + sizeof kMark + 8, 8);
    std::memcpy(&hash, header + sizeof kMark + 16, 8);
    if (std::memcmp(header, kMark, sizeof kMark) != 0 || storedKey != key) return std::nullopt;
    std::error_code ec;
    if (fs::file_size(path, ec) != kHeaderBytes + size || ec) return std::nullopt;
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)) || PayloadHash(bytes) != hash) return std::nullopt;
    // Reading counts as use, so that the trim keeps what the game still reads.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    return bytes;
}

void BakeCache::Write(std::string_view kind, uint64_t key, std::string_view bytes) {
    const fs::path path = EntryPath(kind, key);
    if (path.empty()) return;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::string entry(kMark, sizeof kMark);
    const uint64_t header[3] = {key, static_cast<uint64_t>(bytes.size()), PayloadHash(bytes)};
    entry.append(reinterpret_cast<const char*>(header), sizeof header);
    entry.append(bytes);
    // A temporary of this writer's own, renamed over the entry: a reader, another thread or another game sees the
    // old entry or the new one whole. A rename lost to a crash leaves a damaged entry at worst, which reads as none.
    static std::atomic<uint64_t> writes{0};
    fs::path temporary = path;
    temporary += fmt::format(".tmp-{}-{:x}-{}", ::getpid(), std::hash<std::thread::id>()(std::this_thread::get_id()),
                             writes.fetch_add(1));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(entry.data(), static_cast<std::streamsize>(entry.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            return;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
}

}  // namespace engine
