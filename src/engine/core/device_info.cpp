/*
 * Reads machine facts and memory figures from Linux and glibc. The facts are probed once, on the
 * first CurrentDeviceInfo call, and then shared as one mutable record; the memory figures are read
 * afresh on each call, except the graphics total, which is the last value reported through
 * SetGraphicsMemoryBytes.
 */
#include "engine/core/device_info.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

namespace engine {
namespace {

// Gives an empty string when the file cannot be read, which Probe turns into "unknown".
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) return line.substr(colon + 2);
        }
    }
    return "unknown";
}

std::string OsName() {
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string v = line.substr(12);
            // Strips the surrounding quotes: "Linux" in quotes is 7 characters, of which the
            // middle 5 are kept.
            if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
            return v;
        }
    }
    utsname u{};
    return uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "unknown";
}

DeviceInfo Probe() {
    DeviceInfo d;
    d.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (d.deviceModel.empty()) d.deviceModel = "unknown";
    d.operatingSystem = OsName();
    d.processorType = CpuModel();
    // The standard library may answer 0 when it cannot tell the count.
    d.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    struct sysinfo si {};
    // totalram counts units of mem_unit bytes, hence the product; if the call fails, the figure
    // stays 0.
    if (sysinfo(&si) == 0)
        d.systemMemoryMB = static_cast<int>(static_cast<double>(si.totalram) * si.mem_unit / 1048576.0);
    return d;
}

std::atomic<double> graphicsBytes{0};

}  // namespace

DeviceInfo& CurrentDeviceInfo() {
    static DeviceInfo info = Probe();
    return info;
}

MemoryCounters ReadMemoryCounters() {
    const struct mallinfo2 m = mallinfo2();
    MemoryCounters c;
    // Blocks mapped on their own (hblkhd) lie outside the arenas, so both totals add them: 10 MiB
    // of arena with 6 in use and 32 mapped gives 38 allocated, 42 reserved.
    c.totalAllocated = static_cast<double>(m.uordblks + m.hblkhd);
    c.totalReserved = static_cast<double>(m.arena + m.hblkhd);
    c.graphicsDriver = graphicsBytes.load();
    return c;
}

void SetGraphicsMemoryBytes(double bytes) {
    graphicsBytes.store(bytes);
}

double PeakResidentBytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux reports ru_maxrss in KiB.
    return static_cast<double>(u.ru_maxrss) * 1024.0;
}

}  // namespace engine
