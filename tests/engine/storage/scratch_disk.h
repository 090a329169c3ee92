#pragma once
// A small file system of the test's own, mounted over a folder in a mount namespace that only this process sees:
// it gives a full disk and a read-only folder for real, also to root, whom permissions do not stop.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace filiz_test {

class ScratchDisk {
public:
    /// Whether this process may mount one; it moves into a namespace of its own the first time it is asked.
    static bool Available() {
        static const bool available = EnterPrivateMounts();
        return available;
    }

    /// Mounts an empty file system of `bytes` over `folder`, creating the folder.
    ScratchDisk(std::filesystem::path folder, size_t bytes) : folder_(std::move(folder)), bytes_(bytes) {
        std::filesystem::create_directories(folder_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        mounted_ = ::mount("filiz-scratch", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~ScratchDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    [[nodiscard]] bool Mounted() const { return mounted_; }
    [[nodiscard]] size_t Bytes() const { return bytes_; }
    /// From now on nothing in it can be written, created or removed.
    bool MakeReadOnly() { return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    static bool WriteTo(const char* file, const std::string& text) {
        std::ofstream out(file);
        out << text;
        return static_cast<bool>(out);
    }

    static bool EnterPrivateMounts() {
        if (::unshare(CLONE_NEWNS) != 0) {
            // Not root: a user namespace of its own lends the right to mount.
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            WriteTo("/proc/self/setgroups", "deny");
            if (!WriteTo("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !WriteTo("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return false;
        }
        // Mounts made here must not reach the rest of the machine.
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    std::filesystem::path folder_;
    size_t bytes_;
    bool mounted_ = false;
};

}  // namespace filiz_test
