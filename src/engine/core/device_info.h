#pragma once
#include <string>

namespace engine {

/// Facts about the machine and the display, for diagnostics. The window and renderer fill in what they know;
/// a figure this platform has no reading for stays 0.
struct DeviceInfo {
    std::string deviceModel;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    std::string graphicsDeviceName = "none";
    int graphicsMemoryMB = 0;
    int systemMemoryMB = 0;
    int maxTextureSize = 0;
    std::string npotSupport = "None";
    std::string graphicsApi = "none";
    int shaderLevel = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    float screenDpi = 0;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    std::string qualityLevelName = "Default";
    int qualityLevel = 0;
    std::string renderPipeline;  ///< empty: the built-in one
};

/// The process's device facts; starts with what the operating system tells.
DeviceInfo& CurrentDeviceInfo();

/// Memory counters in bytes. The process has no managed heap and no temporary allocator, so those read 0.
struct MemoryCounters {
    double totalAllocated = 0;  ///< bytes in use by the allocator
    double totalReserved = 0;   ///< bytes the allocator holds from the system
    double managedHeap = 0;
    double managedUsed = 0;
    double graphicsDriver = 0;  ///< bytes of buffers and textures the renderer has handed to the driver
    double tempAllocator = 0;
};

MemoryCounters ReadMemoryCounters();
/// The renderer reports what it has handed to the driver.
void SetGraphicsMemoryBytes(double bytes);
/// Peak resident memory of the process, in bytes.
double PeakResidentBytes();

}  // namespace engine
