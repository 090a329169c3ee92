// The game's figures as the scripted player plays it, with drawing on: each scene's frames, the frames outside
// drawing, the process's start to a playable level, each change of scene and the memory's high-water mark, beside
// the frame of one lit plane drawn the same way and the budget for each. It reports; nothing here asserts a time.
#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "app/game_host.h"
#include "app/options.h"
#include "app/scripted_player.h"
#include "engine/core/allocator.h"
#include "engine/core/device_info.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/document_embedded.h"
#include "engine/terrain/terrain.h"
#include "game/core/scene_load_manager.h"
#include "game/quests/quest_iso.h"
#include "scenes/common/bench_scenes.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/scene_list.h"

namespace {

// Runs the game inside a GameHost and turns the cost of its frames into figures. main first
// measures a lit plane, whose median frame sets the frame budget, and then either measures each
// scene standing still or lets a ScriptedPlayer play the route. On the route, a RouteRecorder gets
// each frame through the host's observer and sorts it by scene, and PrintTable sets the results
// against their budgets. The observer has to be removed before the extras, which drive the same
// host through further scenes.
struct Figures {
    std::string scene;
    double loadMs = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double outsideDrawingShare = 0;
    int64_t triangles = 0;
    int drawCalls = 0;
    double peakMiB = 0;
};

// Takes the nearest sample and does not interpolate. Sorting works on the by-value copy, so the
// caller's samples keep their order.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Adding 0.5 before the cut rounds to the nearest index. 21 samples at 0.5 give index 10, the
    // true middle; 300 at 0.99 give 296.51, so 296. The minimum keeps p = 1 on the last sample.
    const auto i = static_cast<size_t>(
        std::min<double>(static_cast<double>(v.size() - 1), p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

Figures Measure(filiz::GameHost& host, const std::string& scene, int frames) {
    using Clock = std::chrono::steady_clock;
    Figures f;
    f.scene = scene;
    std::string error;
    const auto t0 = Clock::now();
    if (!host.StartScene(scene, error)) {
        fmt::print(stderr, "error: {}\n", error);
        // A scene that fails to start yields a row of zeros, and the run goes on to the next.
        return f;
    }
    host.Frame(1.0f / 60);  // the first frame draws everything once
    f.loadMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    // 30 frames go unrecorded, so that work left over from loading does not colour the samples.
    for (int i = 0; i < 30; ++i) host.Frame(1.0f / 60);
    std::vector<double> frameMs, drawMs;
    for (int i = 0; i < frames; ++i) {
        const auto a = Clock::now();
        host.Frame(1.0f / 60);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
        // Read straight after the frame, since the renderer's statistics are those of the frame
        // just drawn.
        drawMs.push_back(host.renderer().Stats().cpuMilliseconds);
    }
    f.medianMs = Percentile(frameMs, 0.5);
    f.p99Ms = Percentile(frameMs, 0.99);
    double total = 0, drawing = 0;
    for (size_t i = 0; i < frameMs.size(); ++i) {
        total += frameMs[i];
        drawing += drawMs[i];
    }
    // A share of the summed times, so long frames weigh more than short ones: 5000 ms in all with
    // 4600 ms of drawing gives 0.08. It is clamped at 0 because the two times come from different
    // measurements.
    f.outsideDrawingShare = total > 0 ? std::max(0.0, 1.0 - drawing / total) : 0;
    f.triangles = host.renderer().Stats().triangles;
    f.drawCalls = host.renderer().Stats().drawCalls;
    f.peakMiB = engine::PeakResidentBytes() / 1048576.0;
    return f;
}

// The leaderboard's three queries on the embedded database with `records` players in a file: the time until all
// three have ended, and the part of it spent on the main thread (issuing and delivering), which is what a frame pays.
void MeasureLeaderboard(int records) {
    using Clock = std::chrono::steady_clock;
    namespace fs = std::filesystem;
    // The process id keeps two benches running at once out of each other's folder. Anything left
    // under the same name is removed first, so the database starts empty.
    const fs::path dir = fs::temp_directory_path() / fmt::format("filiz-bench-{}", getpid());
    fs::remove_all(dir);
    {
        // The enclosing block closes the database before its folder is deleted.
        auto db = engine::EmbeddedDocumentDatabase::Open(dir / "documents.sqlite");
        const auto t0 = Clock::now();
        for (int i = 0; i < records; ++i) {
            const std::string id = fmt::format("player-{}", i);
            db->Set("User_Score", id,
                    {{"Username", id},
                     {"FinishTime", static_cast<double>((static_cast<int64_t>(i) * 7919) % records) / 10.0},
                     {"WrongCount", int64_t{i % 13}}},
                    [](engine::TaskResult<engine::NoValue>) {});
        }
        // Waits for the queued writes, so the fill time covers them and the queries below meet the
        // full collection.
        db->WaitAndDeliver();
        const double fillMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();

        std::vector<double> totalMs, mainUs;
        for (int round = 0; round < 21; ++round) {
            int ended = 0;
            const auto a = Clock::now();
            db->TopDescending("User_Score", "FinishTime", 10,
                              [&](engine::TaskResult<std::vector<engine::Document>>) { ++ended; });
            // The times run from 0 to just under records / 10, so this threshold lies in the
            // middle and about half the players are counted.
            db->CountGreaterThan("User_Score", "FinishTime", records / 20.0,
                                 [&](engine::TaskResult<size_t>) { ++ended; });
            db->Count("User_Score", [&](engine::TaskResult<size_t>) { ++ended; });
            double onMain = std::chrono::duration<double, std::micro>(Clock::now() - a).count();
            double longestDelivery = 0;  // what one frame pays at most
            // `ended` is a plain int, which relies on the callbacks running on this thread while
            // results are delivered.
            while (ended < 3) {
                // Stands in for the time between frames. It also limits how finely the total can
                // be measured, as a result may wait out the sleep.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                const auto d = Clock::now();
                db->DeliverFinished();
                longestDelivery =
                    std::max(longestDelivery, std::chrono::duration<double, std::micro>(Clock::now() - d).count());
            }
            // Issuing all three queries counts as one frame's work, but deliveries may fall in
            // different frames, so only the longest is added. 40 us to issue and deliveries of 5,
            // 12 and 8 us make 52 us.
            onMain += longestDelivery;
            totalMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
            mainUs.push_back(onMain);
        }
        fmt::print(
            "leaderboard, {} records (filled in {:.0f} ms): top ten + own rank + count {:.2f} ms (median), "
            "of it {:.0f} us in a frame\n",
            records, fillMs, Percentile(totalMs, 0.5), Percentile(mainUs, 0.5));
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The garden's planting: 200 trees added in clicks of five around the view, each click one frame, against the
// frames between clicks. A click remakes only the cells of trees that it touched.
void MeasurePlanting(filiz::GameHost& host) {
    using Clock = std::chrono::steady_clock;
    std::string error;
    if (!host.StartScene(filiz::kTerrainGardenScene, error)) return;
    for (int i = 0; i < 30; ++i) host.Frame(1.0f / 60);
    engine::GameObject* garden = host.world().Find("Garden");
    engine::Terrain* terrain = garden ? garden->GetComponent<engine::Terrain>() : nullptr;
    if (!terrain) return;
    // Planting edits a copy, as the game does, so the level's own data stays as built.
    terrain->SetTerrainData(terrain->terrainData()->RuntimeCopy());
    host.Frame(1.0f / 60);
    // Taken after the copy has been installed, so that the edits below go to the copy and not to
    // the level's own data.
    engine::TerrainData& data = *terrain->terrainData();
    // A fixed seed plants the same trees on each run, which keeps the timings comparable.
    engine::Random random(3);
    std::vector<double> clickMs, plainMs;
    for (int click = 0; click < 40; ++click) {
        const float u = random.Range(0.3f, 0.7f), v = random.Range(0.15f, 0.5f);
        // The list is copied, extended and handed back whole. That happens before the clock
        // starts, so the figure holds the frame that follows the change and not the copying.
        std::vector<engine::TreeInstance> trees = data.treeInstances();
        for (int k = 0; k < 5; ++k) {
            engine::TreeInstance t;
            t.position = {u + random.Range(-0.03f, 0.03f), 0, v + random.Range(-0.03f, 0.03f)};
            t.prototypeIndex = click % 4;
            // One random draw serves both scales, so a tree grows or shrinks without changing its
            // proportions.
            t.widthScale = t.heightScale = random.Range(0.8f, 1.4f);
            trees.push_back(t);
        }
        data.SetTreeInstances(std::move(trees));
        auto a = Clock::now();
        host.Frame(1.0f / 60);
        clickMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
        // Nothing is planted before this second frame, which makes it the measure for the click's
        // frame just before it.
        a = Clock::now();
        host.Frame(1.0f / 60);
        plainMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    fmt::print(
        "terrain garden, 200 trees planted in 40 clicks: {:.2f} ms a click's frame, {:.2f} ms between (medians), "
        "{} trees, {} triangles\n",
        Percentile(clickMs, 0.5), Percentile(plainMs, 0.5), data.treeInstanceCount(),
        host.renderer().Stats().triangles);
}

// The school garden's replanting as a child plays it: the view from above over the burnt ground, and 40 clicks
// of five young trees each through it, each click one frame, against the frames between clicks and the frames
// after, with the 200 trees standing in the view.
void MeasureReplanting(filiz::GameHost& host) {
    using Clock = std::chrono::steady_clock;
    std::string error;
    if (!host.StartScene("SchoolScene", error)) return;
    for (int i = 0; i < 30; ++i) host.Frame(1.0f / 60);
    engine::World& world = host.world();
    // The view and the burnt ground are both needed; without either, the measurement ends without
    // printing a line.
    auto* view = world.FindObjectOfType<filiz::MissionCloseUp>(true);
    engine::GameObject* burnt = world.Find("Burnt ground");
    if (!view || !burnt) return;
    // The quest is made to run here, whichever comes before it in the level, so that the view plants.
    filiz::QuestAssets::Quest("garden.planting").isActive = true;
    view->gameObject().SetActive(true);
    for (int i = 0; i < 30; ++i) host.Frame(1.0f / 60);
    // Looked up only after the view has been switched on and has run for 30 frames, so that it is
    // the camera the planting is seen through.
    engine::Camera* eye = engine::Camera::main(world);
    if (!eye) return;
    const engine::Vec3 middle = burnt->transform().position();
    engine::Random random(5);
    std::vector<double> clickMs, plainMs;
    for (int click = 0; click < 40; ++click) {
        const engine::Vec3 at = middle + engine::Vec3(random.Range(-10.0f, 8.0f), 0, random.Range(-4.0f, 4.0f));
        // Clicks are given in screen positions, so each spot on the ground is projected through
        // the current camera. The offsets reach from -10 to 8 along x and -4 to 4 along z around
        // the middle.
        const engine::Vec3 p = eye->WorldToScreenPoint(at);
        engine::InputEvent e;
        e.position = {p.x, p.y};
        e.button = engine::MouseButton::Left;
        e.type = engine::InputEvent::Type::MouseMove;
        // The pointer moves to the spot before the button goes down, and both events are handled
        // in the same timed frame. The release goes to the next frame, the one counted as between
        // clicks.
        world.input().Push(e);
        e.type = engine::InputEvent::Type::MouseDown;
        world.input().Push(e);
        auto a = Clock::now();
        host.Frame(1.0f / 60);
        clickMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
        e.type = engine::InputEvent::Type::MouseUp;
        world.input().Push(e);
        a = Clock::now();
        host.Frame(1.0f / 60);
        plainMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    std::vector<double> afterMs;
    // 120 frames without input show what the planted trees cost merely by standing there.
    for (int i = 0; i < 120; ++i) {
        const auto a = Clock::now();
        host.Frame(1.0f / 60);
        afterMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    const engine::Terrain* terrain = world.FindObjectOfType<engine::Terrain>();
    fmt::print(
        "school garden, 40 clicks of young trees in the planting view: {:.2f} ms a click's frame, {:.2f} ms "
        "between, {:.2f} ms after (medians), {} trees, {} triangles\n",
        Percentile(clickMs, 0.5), Percentile(plainMs, 0.5), Percentile(afterMs, 0.5),
        terrain ? terrain->terrainData()->treeInstanceCount() : 0, host.renderer().Stats().triangles);
}

// The process's high-water mark of resident memory, and its reset, so that each stretch of the route has its own.
double HighWaterMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The text after the six characters of the label starts with blanks, which stod skips, and
        // it stops at the unit: 262144 kB gives 256 MiB. Where the file or the line is absent, the
        // engine's own figure is used.
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // given in KiB
    }
    return engine::PeakResidentBytes() / 1048576.0;
}
void ResetHighWater() {
    // On Linux, writing 5 here sets the peak back to the memory resident now, not to zero. A
    // scene's peak therefore includes what was already held when its stretch began.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// What one scene showed along the route, and the changes of scene that led into it.
struct SceneFigures {
    // The vectors gain one entry for each steady frame; frames that belong to a change of scene go
    // into the change figures below instead.
    std::vector<double> frameMs, outsideMs;
    std::vector<double> triangles, drawCalls;
    double peakMiB = 0;
    double changeSeconds = -1;  ///< the slowest change into it
    double changeLongestMs = 0;
    int changes = 0;
    double startSeconds = -1;  ///< the process's start to its first playable frame, in a fresh process
};

/// Sorts every frame of the scripted player's route into its scene, or into the change of scene that it belongs
/// to: from the frame of the request to the first frame of the next scene in which the child can act.
class RouteRecorder {
public:
    explicit RouteRecorder(filiz::GameHost& host) : host_(host) {}

    // A small state machine, run once for each frame. Going from A to B, the first frame with
    // loading under way closes A's stretch and opens the change; frames add up until B is active
    // and playable. That last frame still counts towards the change, and B's own samples start
    // with the next.
    void OnFrame(const filiz::FrameCost& cost) {
        engine::World& world = host_.world();
        const std::string scene = world.ActiveScene().name;
        // The bench's own plane, before the route's first scene, is no part of the game.
        if (scene == filiz::kLitPlaneScene) return;
        const filiz::SceneLoadManager* loader = filiz::SceneLoadManager::Instance.Get();
        const bool loading = loader && loader->isLoading();
        // The route's first scene has no scene before it, so `last_` is empty and entering it is
        // not counted as a change.
        if (!changing_ && !last_.empty() && (loading || scene != last_)) {
            changing_ = true;
            from_ = last_;
            changeMs_ = 0;
            changeLongestMs_ = 0;
            CloseStretch(from_);
        }
        last_ = scene;
        if (changing_) {
            changeMs_ += cost.frameMs;
            changeLongestMs_ = std::max(changeLongestMs_, cost.frameMs);
            if (scene != from_ && host_.Playable()) {
                SceneFigures& f = scenes[scene];
                // The slowest change and the longest frame are kept separately, so they may come
                // from different visits to the scene.
                f.changeSeconds = std::max(f.changeSeconds, changeMs_ / 1000);
                f.changeLongestMs = std::max(f.changeLongestMs, changeLongestMs_);
                ++f.changes;
                changing_ = false;
                // Closes the stretch of the change itself, so the peak reached while loading is
                // charged to the scene being entered.
                CloseStretch(scene);
            } else if (scene == from_ && !loading) {
                changing_ = false;  // a load refused: the scene stays
            }
            return;
        }
        SceneFigures& f = scenes[scene];
        f.frameMs.push_back(cost.frameMs);
        f.outsideMs.push_back(std::max(0.0, cost.frameMs - cost.drawMs));
        // Taken from the world's render system, so the counts belong to the frame whose cost was
        // just passed in.
        const engine::RenderStats& stats = world.System<engine::RenderSystem>().lastStats();
        f.triangles.push_back(static_cast<double>(stats.triangles));
        f.drawCalls.push_back(stats.drawCalls);
    }
    /// The memory of the last stretch goes to the scene it ran in.
    void Finish() { CloseStretch(last_); }

    std::map<std::string, SceneFigures> scenes;

private:
    void CloseStretch(const std::string& scene) {
        // A scene visited more than once keeps its highest peak. With no scene yet there is
        // nothing to credit, and only the mark is reset.
        if (!scene.empty()) scenes[scene].peakMiB = std::max(scenes[scene].peakMiB, HighWaterMiB());
        ResetHighWater();
    }

    filiz::GameHost& host_;
    std::string last_, from_;
    bool changing_ = false;
    double changeMs_ = 0, changeLongestMs_ = 0;
};

/// The seconds from a fresh game process's start to its first playable frame of `scene`, as the game itself
/// reports them; negative when it did not say.
double StartToPlayable(const std::string& scene, int width, int height) {
    namespace fs = std::filesystem;
    // The game is expected beside this program, under the name filiz, whatever the working
    // directory.
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "filiz";
    const fs::path dir = fs::temp_directory_path() / fmt::format("filiz-bench-start-{}", getpid());
    // Each start gets an empty data folder and its own config path, so no saved state from a run
    // before speeds it up or changes it.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Both output streams are joined, because popen reads standard output alone and the line
    // looked for may come on either.
    const std::string command =
        fmt::format("'{}' --scene {} --size {}x{} --data-dir '{}' --config '{}' --time-to-play 2>&1", game.string(),
                    scene, width, height, dir.string(), (dir / "config.toml").string());
    double seconds = -1;
    if (FILE* out = popen(command.c_str(), "r")) {
        std::array<char, 512> line{};
        while (fgets(line.data(), line.size(), out)) {
            if (std::sscanf(line.data(), "playable after %lf s", &seconds) == 1) break;
        }
        // Reads the rest of the output after the figure is found. Otherwise the game could be
        // stopped by a full or closed pipe before it ends by itself; pclose then waits for it.
        while (fgets(line.data(), line.size(), out)) {
        }
        pclose(out);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return seconds;
}

/// One cell of the table: the figure, and whether it keeps to its budget.
std::string Cell(double value, double budget, const char* form, bool measured = true) {
    if (!measured) return "-";
    // The unrounded value is compared, and meeting the budget exactly is ok. So 1.004 against a
    // budget of 1 prints as "1.00 OVER".
    return fmt::format(fmt::runtime(form), value) + (value <= budget ? " ok" : " OVER");
}

// The map is not const because scenes[s] creates an empty entry for a scene in `order` that was
// never recorded; its measured figures then print as "-".
void PrintTable(const std::vector<std::string>& order, std::map<std::string, SceneFigures>& scenes, double planeMs,
                bool startMeasured) {
    // The first number is a multiple of the lit plane's median and not a time: a plane of 0.5 ms
    // allows 5.5 ms. This ties the frame budget to the machine that runs the bench, while the
    // starts, changes and memory have fixed limits.
    constexpr double kPlanes = 11, kTail = 1.5, kOutside = 0.1, kStartS = 1, kChangeS = 1, kChangeFrameMs = 100,
                     kPeakMiB = 250;
    std::string header = fmt::format("{:<26} {:>14} {:>10}", "figure", "budget", "lit plane");
    for (const std::string& s : order) header += fmt::format(" {:>14}", s);
    fmt::print("{}\n", header);
    // Builds one line of the table, asking `cell` for the text of each scene in the same order as
    // the header.
    const auto row = [&](const char* name, const std::string& budget, const std::string& plane, auto cell) {
        std::string line = fmt::format("{:<26} {:>14} {:>10}", name, budget, plane);
        for (const std::string& s : order) line += fmt::format(" {:>14}", cell(scenes[s]));
        fmt::print("{}\n", line);
    };
    const double medianBudget = kPlanes * planeMs;
    row("median frame, ms", fmt::format("<= {:.1f}", medianBudget), fmt::format("{:.2f}", planeMs),
        [&](const SceneFigures& f) {
            return Cell(Percentile(f.frameMs, 0.5), medianBudget, "{:.1f}", !f.frameMs.empty());
        });
    row("99th percentile / median", fmt::format("<= {:.1f}", kTail), "", [&](const SceneFigures& f) {
        const double m = Percentile(f.frameMs, 0.5);
        return Cell(m > 0 ? Percentile(f.frameMs, 0.99) / m : 0, kTail, "{:.2f}", !f.frameMs.empty());
    });
    row("outside drawing / median", fmt::format("<= {:.2f}", kOutside), "", [&](const SceneFigures& f) {
        const double m = Percentile(f.frameMs, 0.5);
        // Divides one median by another, so the two may come from different frames. The still
        // table's figures are built differently, from summed times.
        return Cell(m > 0 ? Percentile(f.outsideMs, 0.5) / m : 0, kOutside, "{:.2f}", !f.frameMs.empty());
    });
    row("start to playable, s", fmt::format("<= {:.1f}", kStartS), "", [&](const SceneFigures& f) {
        return Cell(f.startSeconds, kStartS, "{:.2f}", startMeasured && f.startSeconds >= 0);
    });
    row("change into it, s", fmt::format("<= {:.1f}", kChangeS), "",
        [&](const SceneFigures& f) { return Cell(f.changeSeconds, kChangeS, "{:.2f}", f.changes > 0); });
    row("longest frame in it, ms", fmt::format("<= {:.0f}", kChangeFrameMs), "",
        [&](const SceneFigures& f) { return Cell(f.changeLongestMs, kChangeFrameMs, "{:.0f}", f.changes > 0); });
    row("peak memory, MiB", fmt::format("<= {:.0f}", kPeakMiB), "",
        [&](const SceneFigures& f) { return Cell(f.peakMiB, kPeakMiB, "{:.0f}", f.peakMiB > 0); });
    row("frames measured", "", "", [&](const SceneFigures& f) { return fmt::format("{}", f.frameMs.size()); });
    row("changes into it", "", "", [&](const SceneFigures& f) { return fmt::format("{}", f.changes); });
    row("triangles (median)", "", "",
        [&](const SceneFigures& f) { return fmt::format("{:.0f}", Percentile(f.triangles, 0.5)); });
    row("draw calls (median)", "", "",
        [&](const SceneFigures& f) { return fmt::format("{:.0f}", Percentile(f.drawCalls, 0.5)); });
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before any other work, so that the allocations of the host and the scenes are made
    // under these settings.
    engine::TuneAllocator();
    int frames = 300;
    int width = 1280, height = 720;
    std::string level;
    bool window = false, extras = false, still = false;
    int starts = 3;
    CLI::App app{
        "The game's figures along the scripted player's route, beside one lit plane, drawn without a window unless "
        "asked for one."};
    app.add_flag("--window", window, "draw into a window that is shown, as the game does (needs a display)");
    app.add_option("--frames", frames, "frames measured of the lit plane")->check(CLI::Range(10, 100000));
    app.add_option("--scene", level,
                   "play only this level of the route (default: the whole run); with --still, measure only it");
    app.add_option("--width", width, "picture width in pixels");
    app.add_option("--height", height, "picture height in pixels");
    app.add_option("--starts", starts, "fresh game processes timed per scene to a playable frame (needs --window)")
        ->check(CLI::Range(0, 20));
    app.add_flag("--still", still,
                 "only each scene's frames with the camera where the scene puts it, in place of the route");
    app.add_flag("--extras", extras,
                 "also the terrain garden's and the school garden's planting, and the leaderboard's queries");
    int records = 100000;
    app.add_option("--records", records, "players in the leaderboard's figure, with --extras")
        ->check(CLI::Range(1, 10000000));
    CLI11_PARSE(app, argc, argv);

    filiz::HostSettings s = filiz::HostSettings::Offscreen();
    if (window) {
        s.hidden = false;
        s.requireDisplay = true;
    }
    s.width = width;
    s.height = height;
    std::string error;
    auto host = filiz::GameHost::Create(s, error);
    if (!host) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    // Must come before the first measurement, as this puts the bench's scenes into the catalog
    // that scenes are started from.
    filiz::AddBenchScenes(host->world().catalog());
    fmt::print("{}x{} {}, shadows and anti-aliasing on, GPU: {}\n", width, height, window ? "in a window" : "unseen",
               engine::CurrentDeviceInfo().graphicsDeviceName);
    // Needed in both modes: it is the first row of the still table and the base of the route's
    // frame budget.
    const Figures plane = Measure(*host, filiz::kLitPlaneScene, frames);
    if (still) {
        fmt::print("{:<16} {:>9} {:>10} {:>9} {:>10} {:>6} {:>9}\n", "scene", "load ms", "median ms", "p99 ms",
                   "triangles", "calls", "peak MiB");
        const auto& catalog = host->world().catalog();
        // Index -1 stands for the lit plane, already measured, so that it heads the table. Where
        // the catalog itself comes to the plane, it is skipped.
        for (int i = -1; i < catalog.Count(); ++i) {
            const std::string name = i < 0 ? std::string(filiz::kLitPlaneScene) : catalog.PathAt(i).substr(7);
            if (i >= 0 && (name == filiz::kLitPlaneScene || (!level.empty() && name != level))) continue;
            const Figures f = i < 0 ? plane : Measure(*host, name, frames);
            fmt::print("{:<16} {:>9.0f} {:>10.2f} {:>9.2f} {:>10} {:>6} {:>9.0f}\n", f.scene, f.loadMs, f.medianMs,
                       f.p99Ms, f.triangles, f.drawCalls, f.peakMiB);
        }
        return 0;
    }

    // The route: the scripted player plays as it does under CTest, every frame drawn.
    filiz::PlaythroughOptions route;
    route.scene = level;
    route.width = width;
    route.height = height;
    route.draw = true;
    RouteRecorder recorder(*host);
    // The observer holds `recorder` by reference, so it must be cleared while the recorder is
    // alive.
    host->SetFrameObserver([&](const filiz::FrameCost& cost) { recorder.OnFrame(cost); });
    // Drops the peak left by start-up and the lit plane, which would otherwise be charged to the
    // route's first scene.
    ResetHighWater();
    const auto began = std::chrono::steady_clock::now();
    int code = 0;
    {
        filiz::ScriptedPlayer player(*host, route);
        code = player.Run();
    }
    host->SetFrameObserver(nullptr);
    recorder.Finish();
    const double routeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // A route cut short still has its figures printed; the player's code becomes the exit code at
    // the end.
    if (code != 0) fmt::print(stderr, "the scripted player did not finish its route (exit {})\n", code);

    // The first scene leads, and the others follow in catalog order if the route recorded them. A
    // level the player never reached gets no column.
    std::vector<std::string> order = {filiz::FirstSceneName()};
    const auto& catalog = host->world().catalog();
    for (int i = 0; i < catalog.Count(); ++i) {
        const std::string name = catalog.PathAt(i).substr(7);
        if (name != order.front() && recorder.scenes.count(name)) order.push_back(name);
    }
    const bool startMeasured = window && starts > 0;
    if (startMeasured) {
        for (const std::string& scene : order) {
            std::vector<double> times;
            for (int i = 0; i < starts; ++i) {
                const double t = StartToPlayable(scene, width, height);
                // A start that reported no time is left out. Times of 0.8, 1.1 and 0.9 s give 0.9;
                // if no start reports, the field stays at -1 and prints as "-".
                if (t >= 0) times.push_back(t);
            }
            if (!times.empty()) recorder.scenes[scene].startSeconds = Percentile(times, 0.5);
        }
    }
    fmt::print("route played in {:.0f} s{}\n", routeSeconds,
               startMeasured ? fmt::format("; start to playable: the median of {} fresh processes", starts)
                             : "; start to playable needs --window");
    PrintTable(order, recorder.scenes, plane.medianMs, startMeasured);
    double peak = 0;
    // The mark is reset between stretches, so the route's peak is the highest of the scenes'
    // peaks.
    for (const auto& [name, f] : recorder.scenes) peak = std::max(peak, f.peakMiB);
    fmt::print("peak memory of the whole route: {:.0f} MiB\n", peak);

    // Run after the table is printed, because these start scenes of their own and set a quest
    // running.
    if (extras) {
        MeasurePlanting(*host);
        MeasureReplanting(*host);
        MeasureLeaderboard(records);
    }
    return code;
}
