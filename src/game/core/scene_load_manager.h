#pragma once
// The one service through which the game changes scenes. A load is a staged routine spread over several frames,
// documented stage by stage in a log that goes to the console and into a file per load in the data folder.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace filiz {

/// Measures real time, as a stopwatch does.
class Stopwatch {
public:
    void Restart();
    void Stop();
    [[nodiscard]] double ElapsedSeconds() const;
    [[nodiscard]] double ElapsedMilliseconds() const { return ElapsedSeconds() * 1000.0; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::optional<double> stopped_;
};

class SceneLoadManager : public engine::Component {
public:
    static engine::Ref<SceneLoadManager> Instance;

    bool enableDebugLogging = true;
    bool showDebugOverlay = true;
    /// Where load logs are written; the game's data folder.
    std::filesystem::path persistentDataPath;

    engine::Event<float> OnLoadProgress;
    engine::Event<> OnLoadComplete;

    /// Starts the load routine on the loader; its first stage runs inside this call.
    void LoadScene(std::string sceneName);
    /// The load routine, not yet started; callers start it on the loader itself.
    engine::Routine LoadSceneRoutine(std::string sceneName);
    /// 0 "MainScene", 1 "EnergyScene", 2 "SchoolScene", 3 "Greenholm"; anything else the empty name.
    void LoadSceneByIndex(int index);
    [[nodiscard]] static std::string SceneNameForIndex(int index);

    [[nodiscard]] const std::string& currentSceneName() const { return _currentSceneName; }
    [[nodiscard]] bool isLoading() const { return _isLoading; }

    // Diagnostics.
    void Log(const std::string& message);
    void LogPhase(const std::string& phaseName);
    [[nodiscard]] static std::string GetSystemInfo();
    void SaveLogToFile();
    void CleanupOldLogs(int keepCount);
    [[nodiscard]] std::optional<std::filesystem::path> GetLatestLogPath() const;
    [[nodiscard]] std::string GetLatestLogContent() const;
    void PrintAllLogsToConsole() const;
    [[nodiscard]] static float GetTotalMemoryMB();
    [[nodiscard]] const std::string& logText() const { return _logBuilder; }
    [[nodiscard]] const std::vector<std::string>& overlayLines() const { return _overlayLines; }

    struct OverlayMetrics {
        int fontSize;
        int margin;
        int lineHeight;
    };
    /// Sizes of the load overlay for a screen density in dots per inch (0 when unknown).
    [[nodiscard]] static OverlayMetrics MetricsForDensity(float dpi);

    void Awake() override;
    void Update() override;
    void OnGUI() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void ResetDiagnostics();
    void WriteHeader();
    void LogSceneSnapshot(const char* heading);
    void LogSceneAnalysis();
    void LogMemorySnapshot();
    void UpdateOverlay(float fps, float memoryMB);
    /// Ends a load early: the log says why, the file is written, and the loader is free again.
    void EndFailed();
    [[nodiscard]] double Now() const;

    std::string _currentSceneName;
    bool _isLoading = false;
    std::string _logBuilder;
    Stopwatch _totalStopwatch;
    Stopwatch _phaseStopwatch;
    std::vector<std::string> _overlayLines;
    int _frameCount = 0;
    int _totalFramesDuringLoad = 0;
    float _lastReportedProgress = -1;
    float _peakMemoryDuringLoad = 0;
    float _lowestFpsDuringLoad = 0;
    int _gcCollectCountAtStart = 0;
    unsigned blockingLoadsAtStart_ = 0;
    bool logSaveFailed_ = false;  ///< the last log could not be written
};

/// Switches on a list of scene objects four frame ends after its scene has started.
class SceneObjectOpener : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> LoadableObjects;
    void Start() override;

private:
    engine::Routine OpenLater();
};

}  // namespace filiz
