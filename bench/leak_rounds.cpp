// Goes round all five scenes as the game loads them, drawing as it goes, and fails when what is alive after the
// last round is not what was alive after the second: live memory, the engine's objects, physics bodies and GL
// objects. The first round fills caches that last the whole run (texts, glyphs, shared meshes), so it is not
// the yardstick. Run by hand: a round takes half a minute or more.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/core/device_info.h"
#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/core/scene_load_manager.h"

namespace {

// Bytes of live memory that may come and go between rounds without a leak: buffers that the allocator and the
// containers keep at a size of their choosing. A leak of one scene's objects a round is well above this.
constexpr double kMemoryToleranceMiB = 2.0;
constexpr float kFrame = 1.0f / 60;  ///< seconds of game time a frame
constexpr int kLoadFrames = 1200;    ///< frames a load may take before the round fails
constexpr int kFramesInScene = 10;   ///< frames drawn in each scene once it has loaded
/// Frames in the menu before counting: the renderer lets go of the meshes of a scene that is gone every 120
/// frames, so that only after as many does the count hold what is alive and nothing that is merely not purged.
constexpr int kSettleFrames = 121;

const char* const kScenes[] = {"MainScene", "EnergyScene", "SchoolScene", "Greenholm", "MainMenu"};

struct Alive {
    double memoryMiB = 0;
    size_t objects = 0;
    size_t bodies = 0;
    engine::GpuResourceCounts gpu;
};

Alive CountAlive(filiz::GameHost& host) {
    Alive a;
    a.memoryMiB = engine::ReadMemoryCounters().totalAllocated / (1024.0 * 1024.0);
    a.objects = engine::Object::LiveCount();
    a.bodies = host.world().System<engine::PhysicsWorld>().scene().BodyCount();
    a.gpu = engine::LiveGpuResources();
    return a;
}

std::string Describe(const Alive& a) {
    return fmt::format("{:>9.1f} {:>8} {:>7} {:>5} {:>5} {:>5} {:>5} {:>5} {:>5}", a.memoryMiB, a.objects, a.bodies,
                       a.gpu.textures, a.gpu.buffers, a.gpu.vertexArrays, a.gpu.programs, a.gpu.framebuffers,
                       a.gpu.renderbuffers);
}

// Through the scene loader, as a door or a finished quest does.
bool Visit(filiz::GameHost& host, const std::string& scene) {
    filiz::SceneLoadManager* loader = filiz::SceneLoadManager::Instance.Get();
    if (!loader) {
        fmt::print(stderr, "error: no scene loader is running\n");
        return false;
    }
    loader->LoadScene(scene);
    int frames = 0;
    while ((loader->isLoading() || host.world().ActiveScene().name != scene) && frames++ < kLoadFrames)
        host.Frame(kFrame);
    if (host.world().ActiveScene().name != scene) {
        fmt::print(stderr, "error: {} did not load in {} frames\n", scene, kLoadFrames);
        return false;
    }
    for (int i = 0; i < kFramesInScene; ++i) host.Frame(kFrame);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::TuneAllocator();
    int rounds = 20;
    CLI::App app{"Goes round every scene as the game loads them and fails on anything that is left alive."};
    app.add_option("--rounds", rounds, "rounds through the five scenes")->check(CLI::Range(3, 1000));
    CLI11_PARSE(app, argc, argv);

    filiz::HostSettings s = filiz::HostSettings::Offscreen();
    // Small pictures keep the run short; every scene is still drawn whole.
    s.width = 640;
    s.height = 360;
    std::string error;
    auto host = filiz::GameHost::Create(s, error);
    if (!host || !host->StartScene("MainMenu", error)) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    host->SetDrawing(true);
    for (int i = 0; i < kFramesInScene; ++i) host->Frame(kFrame);

    fmt::print("{:>5} {:>9} {:>8} {:>7} {:>5} {:>5} {:>5} {:>5} {:>5} {:>5} {:>7}\n", "round", "live MiB", "objects",
               "bodies", "tex", "buf", "vao", "prog", "fbo", "rbo", "seconds");
    Alive second, last;
    for (int round = 1; round <= rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const char* scene : kScenes)
            if (!Visit(*host, scene)) return 1;
        for (int i = 0; i < kSettleFrames; ++i) host->Frame(kFrame);
        last = CountAlive(*host);
        if (round == 2) second = last;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        fmt::print("{:>5} {} {:>7.1f}\n", round, Describe(last), took.count());
        std::fflush(stdout);
    }

    bool same = last.objects == second.objects && last.bodies == second.bodies && last.gpu == second.gpu;
    const double grown = last.memoryMiB - second.memoryMiB;
    same = same && grown <= kMemoryToleranceMiB;
    fmt::print(
        "after round {} against round 2: live memory {:+.2f} MiB (up to {:.1f} allowed), objects {:+}, bodies "
        "{:+}, GL objects {}\n",
        rounds, grown, kMemoryToleranceMiB, static_cast<long>(last.objects) - static_cast<long>(second.objects),
        static_cast<long>(last.bodies) - static_cast<long>(second.bodies),
        last.gpu == second.gpu ? "the same" : "changed");
    if (!same) fmt::print(stderr, "error: something is left alive by each round\n");
    return same ? 0 : 1;
}
