/*
 * Writes the bytes to a temporary in the target's own folder, flushes it, then renames it over the
 * target. Each step runs only if those before it succeeded, apart from the close, and the first
 * failure becomes the returned message.
 */
#include "engine/core/atomic_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Reads errno, so call it straight after the failing call, before another can overwrite it.
std::string Why(std::string_view what, const fs::path& path) {
    return fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        // A write may take only part: if 4096 of 10000 bytes went out, the loop goes on with the
        // other 5904.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    // A bare name such as "save.dat" has an empty parent path, which open would reject.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The process id keeps two games writing the same file from sharing a temporary.
    fs::path temporary = file;
    temporary += fmt::format(".tmp-{}", ::getpid());

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Why("create", temporary);
    std::optional<std::string> failure;
    // The flush must precede the rename, or a crash could leave the new name on data that never
    // reached the disk.
    if (!WriteAll(fd, bytes))
        failure = Why("write", temporary);
    else if (::fsync(fd) != 0)
        failure = Why("flush", temporary);
    if (::close(fd) != 0 && !failure) failure = Why("close", temporary);
    if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0) failure = Why("replace", file);
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename itself lasts only once the folder is on the disk.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

}  // namespace engine
