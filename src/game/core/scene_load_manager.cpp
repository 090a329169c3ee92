/*
 * Runs a scene change as one coroutine and writes a log of it. LoadScene starts LoadSceneRoutine,
 * which records the old scene, releases unused assets, checks the catalog, prepares the new scene
 * with activation held back, then activates it and sums up. _isLoading marks that whole span: it
 * refuses a second load and turns on the sampling in Update, whose figures feed the overlay and
 * the summary. Log and LogPhase gather text in _logBuilder, which SaveLogToFile writes when the
 * load finishes, fails or is cancelled. ResetDiagnostics has to come before WriteHeader, since it
 * empties that text.
 */
#include "game/core/scene_load_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/atomic_file.h"
#include "engine/core/device_info.h"
#include "engine/core/log.h"
#include "engine/diagnostics/scene_statistics.h"
#include "engine/scene/world.h"

namespace filiz {

using engine::LogInfo;

engine::Ref<SceneLoadManager> SceneLoadManager::Instance;

namespace {

constexpr const char* kLoadCall = "World::LoadSceneAsync";
constexpr const char* kReleaseCall = "World::UnloadUnusedAssets";
constexpr const char* kActivationFlag = "allowSceneActivation";
// Written into each file name and matched by IsLogFile, so changing it hides existing logs from
// look-up and clean-up.
constexpr const char* kLogPrefix = "SceneLoad_";

std::string Percent(float fraction) {
    return fmt::format("{:.1f}%", fraction * 100.0f);
}

std::string Thousands(int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: 1234567 has 6
        // left at i = 1 and 3 left at i = 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string LocalTime(const char* pattern) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills the tm given to it, where plain localtime would hand back a shared static
    // one.
    localtime_r(&now, &tm);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, pattern, &tm);
    return buffer;
}

float ToMB(double bytes) {
    return static_cast<float>(bytes / 1048576.0);
}

/// The scene name as it may stand in a file name: never a separator or a parent step, so that no name can move
/// the log out of its folder. Ordinary names are unchanged.
std::string FileSafe(const std::string& name) {
    std::string out;
    for (char c : name) out += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
    // Separators are replaced first, then every dot if two stand together: "../a" becomes ".._a"
    // and then "___a". A name with single dots keeps them.
    if (out.find("..") != std::string::npos) std::replace(out.begin(), out.end(), '.', '_');
    return out;
}

bool IsLogFile(const std::filesystem::path& p) {
    const std::string n = p.filename().string();
    // The prefix has 10 characters and the ending 4, so a length over 14 asks for at least one
    // character between them.
    return n.size() > 14 && n.rfind(kLogPrefix, 0) == 0 && n.ends_with(".log");
}

/// The date and time written at the end of a log's name ("yyyyMMdd_HHmmss"), for ordering by age.
std::string StampOf(const std::filesystem::path& p) {
    const std::string n = p.stem().string();
    // The stamp has 8 digits, an underscore and 6 digits, 15 characters in all. A shorter stem
    // gives the empty string, which sorts as the oldest.
    return n.size() >= 15 ? n.substr(n.size() - 15) : std::string{};
}

std::vector<std::filesystem::path> LogsOldestFirst(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && IsLogFile(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const std::string sa = StampOf(a), sb = StampOf(b);
        // The stamps are zero-padded from year down to second, so text order is time order.
        // Comparing whole names first would group the logs by scene, because the scene name stands
        // before the stamp; the path only settles equal stamps.
        return sa != sb ? sa < sb : a.string() < b.string();
    });
    return files;
}

}  // namespace

void Stopwatch::Restart() {
    start_ = std::chrono::steady_clock::now();
    stopped_.reset();
}

void Stopwatch::Stop() {
    // A second Stop keeps the first reading; only Restart clears it.
    if (!stopped_) stopped_ = ElapsedSeconds();
}

double Stopwatch::ElapsedSeconds() const {
    if (stopped_) return *stopped_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SceneLoadManager::Awake() {
    // A second loader destroys its own object and leaves Instance alone, so a running load is not
    // disturbed.
    if (Instance && Instance.Get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    // The loader has to outlive the scene it replaces, since its routine still has the activation
    // and the summary to do.
    world().DontDestroyOnLoad(gameObject());
}

void SceneLoadManager::ExposeMethods(engine::MethodList& methods) {
    methods.Add("LoadSceneByIndex", [this](const engine::MethodArg& a) {
        // An argument that is not an int becomes -1, which SceneNameForIndex turns into the empty
        // name.
        LoadSceneByIndex(std::holds_alternative<int>(a) ? std::get<int>(a) : -1);
    });
    methods.Add("GetLatestLogContent", [this] { LogInfo("{}", GetLatestLogContent()); });
    methods.Add("PrintAllLogsToConsole", [this] { PrintAllLogsToConsole(); });
}

std::string SceneLoadManager::SceneNameForIndex(int index) {
    switch (index) {
        case 0:
            return "MainScene";
        case 1:
            return "EnergyScene";
        case 2:
            return "SchoolScene";
        case 3:
            return "Greenholm";
        default:
            return "";
    }
}

void SceneLoadManager::LoadScene(std::string sceneName) {
    StartRoutine(LoadSceneRoutine(std::move(sceneName)));
}

void SceneLoadManager::LoadSceneByIndex(int index) {
    LoadScene(SceneNameForIndex(index));
}

double SceneLoadManager::Now() const {
    return world().time().realtimeSinceStartup;
}

float SceneLoadManager::GetTotalMemoryMB() {
    return ToMB(engine::ReadMemoryCounters().totalAllocated);
}

void SceneLoadManager::Log(const std::string& message) {
    // With logging off, both the console line and the stored text are skipped. The file is still
    // saved at the end of a load, but holds only what WriteHeader put there.
    if (!enableDebugLogging) return;
    const std::string line =
        fmt::format("[{:.3f}s] [Mem:{:.0f}MB] {}", _totalStopwatch.ElapsedSeconds(), GetTotalMemoryMB(), message);
    _logBuilder += line;
    _logBuilder += '\n';
    LogInfo("[SceneLoad] {}", line);
}

void SceneLoadManager::LogPhase(const std::string& phaseName) {
    // The elapsed time has to be read before the restart. It belongs to the phase that ends here,
    // so each heading carries the duration of the phase before it.
    const double previous = _phaseStopwatch.ElapsedMilliseconds();
    _phaseStopwatch.Restart();
    Log(fmt::format("── PHASE: {} (prev phase: {:.0f}ms) ──", phaseName, previous));
}

std::string SceneLoadManager::GetSystemInfo() {
    const engine::DeviceInfo& d = engine::CurrentDeviceInfo();
    std::string s;
    auto line = [&s](const std::string& l) {
        s += l;
        s += '\n';
    };
    line("╔══════════════════════════════════════╗");
    line("║       SYSTEM & DEVICE INFO           ║");
    line("╚══════════════════════════════════════╝");
    line("Device: " + d.deviceModel);
    line("OS: " + d.operatingSystem);
    line(fmt::format("CPU: {} ({} cores)", d.processorType, d.processorCount));
    line("GPU: " + d.graphicsDeviceName);
    line(fmt::format("GPU Memory: {}MB", d.graphicsMemoryMB));
    line(fmt::format("System Memory: {}MB", d.systemMemoryMB));
    line(fmt::format("Max Texture Size: {}", d.maxTextureSize));
    line(fmt::format("NPOT Support: {}", d.npotSupport));
    line(fmt::format("Graphics API: {}", d.graphicsApi));
    line(fmt::format("Shader Level: {}", d.shaderLevel));
    line(fmt::format("Screen: {}x{} @ {}dpi", d.screenWidth, d.screenHeight, d.screenDpi));
    line(fmt::format("Target FPS: {}", d.targetFrameRate));
    line(fmt::format("VSync: {}", d.vSyncCount));
    line(fmt::format("Quality Level: {} ({})", d.qualityLevelName, d.qualityLevel));
    line("Render Pipeline: " + (d.renderPipeline.empty() ? std::string("Built-in") : d.renderPipeline));
    return s;
}

// Gives each load fresh counters. The lowest frame rate starts at the largest float so that the
// first usable frame replaces it, and the last reported progress starts at -1 so that the first
// pass of the load loop logs a line.
void SceneLoadManager::ResetDiagnostics() {
    _frameCount = 0;
    _lowestFpsDuringLoad = std::numeric_limits<float>::max();
    _lastReportedProgress = -1;
    _peakMemoryDuringLoad = 0;
    _totalFramesDuringLoad = 0;
    _logBuilder.clear();
    _totalStopwatch.Restart();
    _phaseStopwatch.Restart();
}

// Appends straight to _logBuilder instead of calling Log, so the header has no time stamps, stays
// off the console and is there even when logging is off.
void SceneLoadManager::WriteHeader() {
    _logBuilder += "╔══════════════════════════════════════╗\n";
    _logBuilder += fmt::format("║  SCENE LOAD LOG: {:<20}║\n", _currentSceneName);
    _logBuilder += fmt::format("║  Date: {}       ║\n", LocalTime("%Y-%m-%d %H:%M:%S"));
    _logBuilder += "╚══════════════════════════════════════╝\n";
    _logBuilder += "\n";
    _logBuilder += GetSystemInfo();
    _logBuilder += "\n\n";
}

void SceneLoadManager::LogSceneSnapshot(const char* heading) {
    const engine::SceneStatistics s = engine::CollectSceneStatistics(world());
    Log(fmt::format("{} - Total: {}, Active: {}", heading, s.objects, s.activeObjects));
    Log(fmt::format("  MeshRenderers: {}, SkinnedMesh: {}", s.meshRenderers, s.skinnedMeshes));
    Log(fmt::format("  Lights: {}, Particles: {}", s.lights, s.particleSystems));
    Log(fmt::format("  AudioSources: {}, Canvas: {}", s.audioSources, s.canvases));
}

void SceneLoadManager::LogSceneAnalysis() {
    const engine::SceneStatistics s = engine::CollectSceneStatistics(world());
    LogSceneSnapshot("Scene Objects");
    Log(fmt::format("  Total Vertices: {}, Triangles: {}", Thousands(s.vertices), Thousands(s.triangles)));
    Log(fmt::format("  Unique Materials: {}", s.uniqueMaterials));
    Log(fmt::format("  Unique Textures: {}", s.uniqueTextures.size()));
    double total = 0;
    for (const auto& t : s.uniqueTextures) {
        total += static_cast<double>(t.bytes);
        // 4194304 bytes is 4 * 1024 * 1024, and the comparison is strict: a texture of 1024x1024
        // at 4 bytes a pixel is exactly that size and gets no line, though it still counts in the
        // total.
        if (t.bytes > 4194304)
            Log(fmt::format("  🔶 Large Texture: {} ({}x{}, {}) = {:.1f}MB", t.name, t.width, t.height, t.format,
                            ToMB(static_cast<double>(t.bytes))));
    }
    Log(fmt::format("  Total Texture Memory (estimated): {:.1f}MB", ToMB(total)));
}

void SceneLoadManager::LogMemorySnapshot() {
    const engine::MemoryCounters m = engine::ReadMemoryCounters();
    Log(fmt::format("Total Allocated: {:.1f}MB", ToMB(m.totalAllocated)));
    Log(fmt::format("Total Reserved: {:.1f}MB", ToMB(m.totalReserved)));
    Log(fmt::format("Mono Heap: {:.1f}MB", ToMB(m.managedHeap)));
    Log(fmt::format("Mono Used: {:.1f}MB", ToMB(m.managedUsed)));
    Log(fmt::format("GFX Driver Alloc: {:.1f}MB", ToMB(m.graphicsDriver)));
    Log(fmt::format("Temp Allocator: {:.1f}MB", ToMB(m.tempAllocator)));
}

// The reason must be logged before this call, because the file is written here. Neither event is
// raised, so listeners are not told of the failure.
void SceneLoadManager::EndFailed() {
    SaveLogToFile();
    _isLoading = false;
}

// The name is taken by value because the coroutine uses it after many waits, when a caller's
// string may be gone. Once _isLoading is set, each early co_return is preceded by EndFailed and
// the normal end clears the flag itself. A new way out must do the same, or all later loads are
// refused.
engine::Routine SceneLoadManager::LoadSceneRoutine(std::string sceneName) {
    // 1. Start.
    if (_isLoading) {
        engine::LogWarning("A load of '{}' was asked for while '{}' is loading; it is refused", sceneName,
                           _currentSceneName);
        co_return;
    }
    _currentSceneName = sceneName;
    _isLoading = true;
    // Kept for comparison: if the world's count differs later, a blocking load was asked for after
    // this point.
    blockingLoadsAtStart_ = world().BlockingLoadRequests();
    ResetDiagnostics();
    WriteHeader();
    engine::Scene& current = world().ActiveScene();
    Log(fmt::format("Current scene: {} (rootCount: {})", current.name, current.rootCount()));
    LogSceneSnapshot("Current scene objects");
    LogPhase("PRE-LOAD MEMORY SNAPSHOT");
    LogMemorySnapshot();
    _gcCollectCountAtStart = 0;  // no collector: the count stays 0
    LogPhase("YIELD FRAME (pre-GC)");
    co_await engine::NextFrame();

    // A blocking load (the pause screen's) replaces this one.
    auto replaced = [this] { return world().BlockingLoadRequests() != blockingLoadsAtStart_; };
    // Logs, saves and frees the loader, but a lambda cannot end the coroutine around it, so each
    // call is followed by co_return.
    auto cancel = [this](const char* when) {
        Log(fmt::format("Load cancelled {}: a blocking scene load replaced it", when));
        EndFailed();
    };
    // Other code runs during each wait and may ask for a blocking load, so the check is repeated
    // between stages.
    if (replaced()) {
        cancel("before garbage collection");
        co_return;
    }

    // 2. Garbage collection: memory is freed as it goes, so a collection frees nothing.
    Log("First yield complete");
    LogPhase("GC COLLECT");
    const float beforeGc = GetTotalMemoryMB();
    const float afterGc = GetTotalMemoryMB();
    Log(fmt::format("GC freed: {:.1f}MB", beforeGc - afterGc));
    Log(fmt::format("Memory after GC: {:.1f}MB", afterGc));
    co_await engine::NextFrame();
    if (replaced()) {
        cancel("before releasing assets");
        co_return;
    }

    // 3. Release what nothing refers to.
    Log("Post-GC yield complete");
    LogPhase("RESOURCES UNLOAD");
    // The release is polled once a frame. A blocking load asked for meanwhile is noticed only at
    // the check before validation.
    std::shared_ptr<engine::AsyncOperation> release = world().UnloadUnusedAssets();
    while (!release->isDone()) co_await engine::NextFrame();

    // 4.
    Log(fmt::format("{} complete. Memory: {:.1f}MB", kReleaseCall, GetTotalMemoryMB()));
    co_await engine::NextFrame();
    Log(fmt::format("Post-unload GC. Memory: {:.1f}MB", GetTotalMemoryMB()));
    LogPhase("SCENE VALIDATION");
    if (replaced()) {
        cancel("before validation");
        co_return;
    }

    // 5. Validation.
    engine::SceneCatalog& catalog = world().catalog();
    // The index only decides whether to go on and appears in the log; the load itself is started
    // by name.
    const int buildIndex = catalog.IndexOfPath("Scenes/" + sceneName);
    if (buildIndex >= 0) {
        Log(fmt::format("Scene '{}' found at build index {}", sceneName, buildIndex));
    } else {
        Log("WARNING: Scene '" + sceneName + "' not found with path 'Scenes/" + sceneName + "'");
        Log("Searching all build scenes...");
        bool matched = false;
        for (int i = 0; i < catalog.Count(); ++i) {
            const std::string path = catalog.PathAt(i);
            Log(fmt::format("  Build[{}]: {}", i, path));
            // A looser test than the exact path: "School" would match "Scenes/SchoolScene". The
            // loop does not stop at a match, so the log lists the whole catalog.
            if (path.find(sceneName) != std::string::npos) {
                Log(fmt::format("  >>> FOUND at index {}", i));
                matched = true;
            }
        }
        if (!matched) {
            Log("ERROR: Scene not found in build settings!");
            EndFailed();
            co_return;
        }
    }

    // 6. Start the staged load.
    LogPhase("ASYNC LOAD START");
    Log(fmt::format("Calling {}('{}')...", kLoadCall, sceneName));
    std::shared_ptr<engine::AsyncOperation> op;
    // A throw and a null result both end in EndFailed; an exception leaving the routine here would
    // skip it and keep _isLoading set.
    try {
        op = world().LoadSceneAsync(sceneName);
    } catch (const std::exception& e) {
        Log(fmt::format("EXCEPTION during {}: {}\n", kLoadCall, e.what()));
        EndFailed();
        co_return;
    }
    if (!op) {
        Log(fmt::format("ERROR: {} returned null!", kLoadCall));
        EndFailed();
        co_return;
    }

    // 7. Hold activation.
    op->allowSceneActivation = false;
    const double loadStartTime = Now();
    double lastProgressChangeTime = loadStartTime;
    float lastProgressValue = 0;
    int progressStuckWarnings = 0;
    Log(fmt::format("{} = false, entering load loop...", kActivationFlag));
    LogPhase("LOAD LOOP");

    // 8. Wait for the preparation.
    while (op->progress() < 0.9f) {
        if (op->cancelled() || replaced()) {
            cancel("while loading");
            co_return;
        }
        ++_frameCount;
        const double now = Now();
        const float frameTime = world().time().unscaledDeltaTime;
        const float progress = op->progress();
        // A frame time of 0 would divide by zero, so it is shown as 0 FPS.
        const float fps = frameTime > 0 ? 1.0f / frameTime : 0.0f;
        // The comparison is with the last value noted, not the last frame, so slow progress adds
        // up: from 0.5000, a step to 0.5006 is ignored, but 0.5012 counts as movement.
        if (std::abs(progress - lastProgressValue) > 0.001f) {
            lastProgressChangeTime = now;
            lastProgressValue = progress;
        }
        // Logs the first pass and then each gain of at least ten points since the last line: after
        // a line at 0.13, 0.22 is passed over and 0.25 is logged.
        if (_lastReportedProgress < 0 || progress * 100.0f - _lastReportedProgress * 100.0f >= 10.0f) {
            _lastReportedProgress = progress;
            Log(fmt::format("Progress: {} | Frame: {} | ", Percent(progress), _frameCount) +
                fmt::format("Time: {:.1f}s | FPS: {:.0f} | ", now - loadStartTime, fps) +
                fmt::format("Mem: {:.0f}MB | ", GetTotalMemoryMB()) +
                fmt::format("GFX: {:.0f}MB", ToMB(engine::ReadMemoryCounters().graphicsDriver)));
        }
        // Needs more than 5 s without movement. The counter is tested before it is raised, so
        // values 0 to 9 pass and a load logs at most ten of these warnings.
        if (now - lastProgressChangeTime > 5.0 && progressStuckWarnings <= 9) {
            ++progressStuckWarnings;
            const engine::MemoryCounters m = engine::ReadMemoryCounters();
            Log(fmt::format("⚠️ WARNING: Progress STUCK at {} for {:.1f}s!", Percent(progress),
                            now - lastProgressChangeTime));
            Log(fmt::format("  Frame: {} | FPS: {:.0f} | Memory: {:.0f}MB", _frameCount, fps, ToMB(m.totalAllocated)));
            Log(fmt::format("  Mono Heap: {:.0f}MB", ToMB(m.managedHeap)));
            Log(fmt::format("  GFX Memory: {:.0f}MB", ToMB(m.graphicsDriver)));
            Log(fmt::format("  GC Collections since start: {}", 0 - _gcCollectCountAtStart));
            // Restarts the 5 s wait; without it the next warning would follow on the very next
            // frame. The time quoted therefore counts from the last movement or the last warning,
            // whichever is later.
            lastProgressChangeTime = now;
        }
        // Logged only if no stuck warning came first. Setting the counter to 1 keeps it from
        // repeating and uses up one of the ten warnings.
        if (now - loadStartTime > 30.0 && progressStuckWarnings == 0) {
            Log(fmt::format("⚠️ SLOW LOAD: 30s elapsed, progress at {}", Percent(progress)));
            progressStuckWarnings = 1;
        }
        if (frameTime > 0.5f)
            Log(fmt::format("🔴 FRAME SPIKE: {:.0f}ms (frame {}) at progress {}", frameTime * 1000.0f, _frameCount,
                            Percent(progress)));
        // Raised on every pass, unlike the log line, so listeners can follow the progress
        // smoothly.
        OnLoadProgress.Raise(progress);
        co_await engine::NextFrame();
    }

    // 9. Loop end.
    const double totalLoadTime = Now() - loadStartTime;
    LogPhase("LOAD LOOP COMPLETE");
    Log(fmt::format("Load loop finished in {:.2f}s ({} frames)", totalLoadTime, _frameCount));
    Log(fmt::format("Progress reached: {}", Percent(op->progress())));
    LogPhase("PRE-ACTIVATION");
    Log(fmt::format("Memory before activation: {:.1f}MB", GetTotalMemoryMB()));
    Log(fmt::format("GFX Memory: {:.1f}MB", ToMB(engine::ReadMemoryCounters().graphicsDriver)));
    // The loop ends at 0.9, so listeners are given the full 1 here. Both events come before
    // activation is allowed: OnLoadComplete means prepared, not switched, and a cancellation can
    // still follow during the short wait.
    OnLoadProgress.Raise(1.0f);
    OnLoadComplete.Raise();
    co_await engine::Seconds(0.2f);
    if (op->cancelled() || replaced()) {
        cancel("before activation");
        co_return;
    }

    // 10. Activation.
    LogPhase("SCENE ACTIVATION");
    Log(fmt::format("Setting {} = true...", kActivationFlag));
    // Taken before the flag is set, so that the measured time covers the whole activation.
    const double activationStart = Now();
    op->allowSceneActivation = true;

    // 11. Activation loop.
    double totalActivationTime = 0;
    while (true) {
        // Tested before the cancellation check, so an activation that has finished counts as a
        // success even if a blocking load was asked for in the same frame.
        if (op->isDone()) {
            totalActivationTime = Now() - activationStart;
            Log(fmt::format("Activation complete in {:.2f}s", totalActivationTime));
            LogPhase("POST-LOAD ANALYSIS");
            co_await engine::NextFrame();
            break;
        }
        if (op->cancelled() || replaced()) {
            cancel("during activation");
            co_return;
        }
        const double waited = Now() - activationStart;
        // Has no counter, so past 2 s it logs on each frame until the activation ends.
        if (waited > 2.0)
            Log(fmt::format("⚠️ Activation taking long: {:.1f}s | isDone: {}", waited,
                            op->isDone() ? "True" : "False"));
        co_await engine::NextFrame();
    }

    // 12. Analysis and summary.
    Log("Active scene: " + world().ActiveScene().name);
    LogSceneAnalysis();
    LogPhase("FINAL SUMMARY");
    Log("╔══════════════════════════════════════╗");
    Log("║           LOAD SUMMARY               ║");
    Log("╚══════════════════════════════════════╝");
    Log("Scene: " + sceneName);
    Log(fmt::format("Total Time: {:.2f}s", _totalStopwatch.ElapsedSeconds()));
    Log(fmt::format("  - Load Loop: {:.2f}s", totalLoadTime));
    Log(fmt::format("  - Activation: {:.2f}s", totalActivationTime));
    // Counted by Update over the whole load, waits before and after the loop included, whereas
    // _frameCount covers the load loop alone.
    Log(fmt::format("Total Frames: {}", _totalFramesDuringLoad));
    Log(fmt::format("Lowest FPS: {:.0f}", _lowestFpsDuringLoad));
    Log(fmt::format("Peak Memory: {:.1f}MB", _peakMemoryDuringLoad));
    Log(fmt::format("Final Memory: {:.1f}MB", GetTotalMemoryMB()));
    Log(fmt::format("GC Collections: {}", 0 - _gcCollectCountAtStart));
    Log(fmt::format("Stuck Warnings: {}", progressStuckWarnings));
    Log(fmt::format("Final GFX Memory: {:.1f}MB", ToMB(engine::ReadMemoryCounters().graphicsDriver)));
    // No wait lies between clearing the flag and saving, so another load cannot start in between
    // and empty the log before it is written.
    _isLoading = false;
    _totalStopwatch.Stop();
    SaveLogToFile();
}

void SceneLoadManager::Update() {
    if (!_isLoading) return;
    ++_totalFramesDuringLoad;
    const float dt = world().time().unscaledDeltaTime;
    const float fps = dt > 0 ? 1.0f / dt : 0.0f;
    // Frames under 0.1 FPS are left out: those with a frame time of 0, which give 0, and those
    // longer than 10 s.
    if (fps < _lowestFpsDuringLoad && fps > 0.1f) _lowestFpsDuringLoad = fps;
    const float memory = GetTotalMemoryMB();
    if (memory > _peakMemoryDuringLoad) _peakMemoryDuringLoad = memory;
    // The peak and the lowest rate are sampled on every frame, the overlay text only on each 60th,
    // about once a second at 60 FPS.
    if (_totalFramesDuringLoad % 60 == 0) UpdateOverlay(fps, memory);
}

void SceneLoadManager::UpdateOverlay(float fps, float memoryMB) {
    const engine::MemoryCounters m = engine::ReadMemoryCounters();
    // The whole list is replaced, and OnGUI sizes its box from the number of entries, so a line
    // added here needs no change there.
    _overlayLines = {
        fmt::format("Elapsed: {:.1f}s | Frames: {}", _totalStopwatch.ElapsedSeconds(), _totalFramesDuringLoad),
        fmt::format("FPS: {:.0f} | Lowest: {:.0f}", fps, _lowestFpsDuringLoad),
        fmt::format("Memory: {:.0f}MB | Peak: {:.0f}MB", memoryMB, _peakMemoryDuringLoad),
        fmt::format("Mono Heap: {:.0f}MB", ToMB(m.managedHeap)),
        fmt::format("GFX Memory: {:.0f}MB", ToMB(m.graphicsDriver)),
    };
}

SceneLoadManager::OverlayMetrics SceneLoadManager::MetricsForDensity(float dpi) {
    const float scale = dpi > 0 ? dpi / 160.0f : 1.0f;
    return {engine::RoundToEven(14 * scale), engine::RoundToEven(10 * scale), engine::RoundToEven(18 * scale)};
}

void SceneLoadManager::SaveLogToFile() {
    const std::string name =
        fmt::format("{}{}_{}.log", kLogPrefix, FileSafe(_currentSceneName), LocalTime("%Y%m%d_%H%M%S"));
    const std::filesystem::path path = persistentDataPath / name;
    std::error_code ec;
    // The error code is not looked at here; if the folder is still missing, the write that follows
    // fails and reports it.
    std::filesystem::create_directories(persistentDataPath, ec);
    // A log of the same name (a second load within the second) is replaced whole, never left half written.
    if (const std::optional<std::string> failure = engine::WriteFileAtomically(path, _logBuilder)) {
        // A folder that cannot be written fails every load alike: one error says so, the rest only with --verbose.
        if (logSaveFailed_)
            LogInfo("[SceneLoad] Failed to save log: {}", *failure);
        else
            engine::LogError("[SceneLoad] Failed to save log: {}", *failure);
        logSaveFailed_ = true;
        return;
    }
    // After a success, the next failure is reported as an error again.
    logSaveFailed_ = false;
    LogInfo("[SceneLoad] ✅ Log saved to: {}", path.string());
    // Runs after the new file is written, so that file is one of the five kept.
    CleanupOldLogs(5);
}

void SceneLoadManager::CleanupOldLogs(int keepCount) {
    try {
        const std::vector<std::filesystem::path> files = LogsOldestFirst(persistentDataPath);
        if (static_cast<int>(files.size()) <= keepCount) return;
        // With 7 files and 5 to keep, i = 0 and 1 pass (5 and 6 are below 7) and i = 2 stops, so
        // the two oldest go.
        for (size_t i = 0; i + static_cast<size_t>(keepCount) < files.size(); ++i) {
            std::error_code ec;
            // With the error code, a file that cannot be deleted is passed over and the loop goes
            // on to the next.
            std::filesystem::remove(files[i], ec);
        }
    } catch (...) {
        // A failed clean-up leaves the files that are not deleted yet; the load is not affected.
    }
}

std::optional<std::filesystem::path> SceneLoadManager::GetLatestLogPath() const {
    const auto files = LogsOldestFirst(persistentDataPath);
    if (files.empty()) return std::nullopt;
    // The latest is the one with the highest stamp in its name; the file system's own times play
    // no part.
    return files.back();
}

std::string SceneLoadManager::GetLatestLogContent() const {
    const auto path = GetLatestLogPath();
    if (!path) return "No logs found.";
    std::ifstream in(*path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void SceneLoadManager::PrintAllLogsToConsole() const {
    std::error_code ec;
    // Goes through the folder directly, so the logs come in whatever order the directory gives,
    // not by age.
    for (const auto& e : std::filesystem::directory_iterator(persistentDataPath, ec)) {
        if (!IsLogFile(e.path())) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        LogInfo("=== {} ===\n{}", e.path().filename().string(), ss.str());
    }
}

void SceneObjectOpener::Start() {
    StartRoutine(OpenLater());
}

engine::Routine SceneObjectOpener::OpenLater() {
    for (int i = 0; i < 4; ++i) co_await engine::EndOfFrame();
    // An entry whose Get() gives null is passed over, and the others are still switched on.
    for (auto& o : LoadableObjects)
        if (engine::GameObject* g = o.Get()) g->SetActive(true);
}

}  // namespace filiz
