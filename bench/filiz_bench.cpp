// Frame, load and memory figures per scene, beside the frame of one lit plane drawn the same way. It reports;
// nothing here asserts a time.
#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/core/device_info.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/document_embedded.h"
#include "engine/terrain/terrain.h"
#include "game/quests/quest_iso.h"
#include "scenes/common/bench_scenes.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/scene_list.h"

namespace {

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

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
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
        return f;
    }
    host.Frame(1.0f / 60);  // the first frame draws everything once
    f.loadMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    for (int i = 0; i < 30; ++i) host.Frame(1.0f / 60);
    std::vector<double> frameMs, drawMs;
    for (int i = 0; i < frames; ++i) {
        const auto a = Clock::now();
        host.Frame(1.0f / 60);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
        drawMs.push_back(host.renderer().Stats().cpuMilliseconds);
    }
    f.medianMs = Percentile(frameMs, 0.5);
    f.p99Ms = Percentile(frameMs, 0.99);
    double total = 0, drawing = 0;
    for (size_t i = 0; i < frameMs.size(); ++i) {
        total += frameMs[i];
        drawing += drawMs[i];
    }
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
    const fs::path dir = fs::temp_directory_path() / fmt::format("filiz-bench-{}", getpid());
    fs::remove_all(dir);
    {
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
        db->WaitAndDeliver();
        const double fillMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();

        std::vector<double> totalMs, mainUs;
        for (int round = 0; round < 21; ++round) {
            int ended = 0;
            const auto a = Clock::now();
            db->TopDescending("User_Score", "FinishTime", 10,
                              [&](engine::TaskResult<std::vector<engine::Document>>) { ++ended; });
            db->CountGreaterThan("User_Score", "FinishTime", records / 20.0,
                                 [&](engine::TaskResult<size_t>) { ++ended; });
            db->Count("User_Score", [&](engine::TaskResult<size_t>) { ++ended; });
            double onMain = std::chrono::duration<double, std::micro>(Clock::now() - a).count();
            double longestDelivery = 0;  // what one frame pays at most
            while (ended < 3) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                const auto d = Clock::now();
                db->DeliverFinished();
                longestDelivery =
                    std::max(longestDelivery, std::chrono::duration<double, std::micro>(Clock::now() - d).count());
            }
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
    engine::TerrainData& data = *terrain->terrainData();
    engine::Random random(3);
    std::vector<double> clickMs, plainMs;
    for (int click = 0; click < 40; ++click) {
        const float u = random.Range(0.3f, 0.7f), v = random.Range(0.15f, 0.5f);
        std::vector<engine::TreeInstance> trees = data.treeInstances();
        for (int k = 0; k < 5; ++k) {
            engine::TreeInstance t;
            t.position = {u + random.Range(-0.03f, 0.03f), 0, v + random.Range(-0.03f, 0.03f)};
            t.prototypeIndex = click % 4;
            t.widthScale = t.heightScale = random.Range(0.8f, 1.4f);
            trees.push_back(t);
        }
        data.SetTreeInstances(std::move(trees));
        auto a = Clock::now();
        host.Frame(1.0f / 60);
        clickMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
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
    auto* view = world.FindObjectOfType<filiz::MissionCloseUp>(true);
    engine::GameObject* burnt = world.Find("Burnt ground");
    if (!view || !burnt) return;
    // The quest is made to run here, whichever comes before it in the level, so that the view plants.
    filiz::QuestAssets::Quest("garden.planting").isActive = true;
    view->gameObject().SetActive(true);
    for (int i = 0; i < 30; ++i) host.Frame(1.0f / 60);
    engine::Camera* eye = engine::Camera::main(world);
    if (!eye) return;
    const engine::Vec3 middle = burnt->transform().position();
    engine::Random random(5);
    std::vector<double> clickMs, plainMs;
    for (int click = 0; click < 40; ++click) {
        const engine::Vec3 at = middle + engine::Vec3(random.Range(-10.0f, 8.0f), 0, random.Range(-4.0f, 4.0f));
        const engine::Vec3 p = eye->WorldToScreenPoint(at);
        engine::InputEvent e;
        e.position = {p.x, p.y};
        e.button = engine::MouseButton::Left;
        e.type = engine::InputEvent::Type::MouseMove;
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

}  // namespace

int main(int argc, char** argv) {
    engine::TuneAllocator();
    int frames = 300;
    int width = 1280, height = 720;
    std::vector<std::string> only;
    bool window = false;
    CLI::App app{"Frame, load and memory figures of each scene, drawn without a window unless asked for one."};
    app.add_flag("--window", window, "draw into a window that is shown, as the game does (needs a display)");
    app.add_option("--frames", frames, "frames measured per scene")->check(CLI::Range(10, 100000));
    app.add_option("--scene", only, "measure only these scenes");
    app.add_option("--width", width, "picture width in pixels");
    app.add_option("--height", height, "picture height in pixels");
    int records = 100000;
    app.add_option("--records", records, "players in the leaderboard's figure; 0 leaves it out")
        ->check(CLI::Range(0, 10000000));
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
    filiz::AddBenchScenes(host->world().catalog());

    std::vector<std::string> scenes = {filiz::kLitPlaneScene};
    const auto& catalog = host->world().catalog();
    for (int i = 0; i < catalog.Count(); ++i) {
        const std::string name = catalog.PathAt(i).substr(7);
        if (name == filiz::kLitPlaneScene) continue;
        if (only.empty() || std::find(only.begin(), only.end(), name) != only.end()) scenes.push_back(name);
    }
    fmt::print("{}x{} {}, shadows and anti-aliasing on, {} frames a scene, GPU: {}\n", width, height,
               window ? "in a window" : "unseen", frames, engine::CurrentDeviceInfo().graphicsDeviceName);
    fmt::print("{:<16} {:>9} {:>10} {:>9} {:>9} {:>10} {:>6} {:>9}\n", "scene", "load ms", "median ms", "p99 ms",
               "not draw", "triangles", "calls", "peak MiB");
    for (const std::string& scene : scenes) {
        const Figures f = Measure(*host, scene, frames);
        fmt::print("{:<16} {:>9.0f} {:>10.2f} {:>9.2f} {:>8.0f}% {:>10} {:>6} {:>9.0f}\n", f.scene, f.loadMs,
                   f.medianMs, f.p99Ms, f.outsideDrawingShare * 100, f.triangles, f.drawCalls, f.peakMiB);
    }
    if (std::find(scenes.begin(), scenes.end(), filiz::kTerrainGardenScene) != scenes.end()) MeasurePlanting(*host);
    if (std::find(scenes.begin(), scenes.end(), "SchoolScene") != scenes.end()) MeasureReplanting(*host);
    if (records > 0) MeasureLeaderboard(records);
    return 0;
}
