// Goes round all five scenes as the game loads them, drawing as it goes, and fails when what is alive after the
// last round is not what was alive after the second: live memory, the engine's objects, physics bodies and GL
// objects. The first round fills caches that last the whole run (texts, glyphs, shared meshes), so it is not
// the yardstick. CTest runs it.
//
// Each round ends in the menu after the same number of frames, a little more than the renderer's interval between
// purges of meshes nothing draws any more: the software GL driver keeps a buffer's data in this process's heap,
// so until the purge the last scene's meshes are still live memory (about 9 MiB after the city). Counted earlier,
// the figure swung by that much from round to round with the frames the loads happened to take.
//
// Even so, now and then one round ends with some 35 MiB more held, which the next round has let go again, with
// every count the same, and now and then a count holds two buffers more for a round. So each figure is judged on the
// lower of the last two rounds against the lower of rounds 2 and 3:
// a leak raises both.
#include <fmt/format.h>
#include <malloc.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "engine/core/allocator.h"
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
constexpr float kFrame = 1.0f / 60;     ///< seconds of game time a frame
constexpr int kLoadFrames = 1200;       ///< frames a load may take before the round fails
constexpr int kFramesInScene = 10;      ///< frames drawn in each scene once it has loaded
constexpr int kSettleFrames = 150;      ///< frames drawn in the menu before counting: past the renderer's mesh purge
constexpr double kSettleSeconds = 120;  ///< real time the last scene's background work may take to end
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator is not the one the allocator's figures describe.
constexpr bool kMemoryJudged = false;
#else
constexpr bool kMemoryJudged = true;
#endif

const char* const kScenes[] = {"MainScene", "EnergyScene", "SchoolScene", "Greenholm", "MainMenu"};

struct Alive {
    double memoryMiB = 0;
    size_t objects = 0;
    size_t bodies = 0;
    engine::GpuResourceCounts gpu;
};

Alive CountAlive(filiz::GameHost& host) {
    const struct mallinfo2 m = mallinfo2();
    Alive a;
    a.memoryMiB = static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
    a.objects = engine::Object::LiveCount();
    a.bodies = host.world().System<engine::PhysicsWorld>().scene().BodyCount();
    a.gpu = engine::LiveGpuResources();
    return a;
}

/// Each count and the memory at the lower of the two: what two rounds both still hold.
Alive LowerOf(const Alive& a, const Alive& b) {
    Alive m;
    m.memoryMiB = std::min(a.memoryMiB, b.memoryMiB);
    m.objects = std::min(a.objects, b.objects);
    m.bodies = std::min(a.bodies, b.bodies);
    m.gpu.textures = std::min(a.gpu.textures, b.gpu.textures);
    m.gpu.buffers = std::min(a.gpu.buffers, b.gpu.buffers);
    m.gpu.vertexArrays = std::min(a.gpu.vertexArrays, b.gpu.vertexArrays);
    m.gpu.programs = std::min(a.gpu.programs, b.gpu.programs);
    m.gpu.framebuffers = std::min(a.gpu.framebuffers, b.gpu.framebuffers);
    m.gpu.renderbuffers = std::min(a.gpu.renderbuffers, b.gpu.renderbuffers);
    return m;
}

bool SameCounts(const Alive& a, const Alive& b) {
    return a.objects == b.objects && a.bodies == b.bodies && a.gpu.textures == b.gpu.textures &&
           a.gpu.buffers == b.gpu.buffers && a.gpu.vertexArrays == b.gpu.vertexArrays &&
           a.gpu.programs == b.gpu.programs && a.gpu.framebuffers == b.gpu.framebuffers &&
           a.gpu.renderbuffers == b.gpu.renderbuffers;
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

// Draws the menu until the last scene's background work (a navigation mesh's bake, say) has ended, then the same
// number of frames every round: work still under way holds its input and its result.
// Returns the frames it waited for the work, or -1 when the work did not end.
int Settle(filiz::GameHost& host) {
    const auto start = std::chrono::steady_clock::now();
    int waited = 0;
    while (host.world().BackgroundWorkPending() > 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kSettleSeconds)) {
            fmt::print(stderr, "error: background work did not end within {:.0f} s\n", kSettleSeconds);
            return -1;
        }
        host.Frame(kFrame);
        ++waited;
    }
    for (int i = 0; i < kSettleFrames; ++i) host.Frame(kFrame);
    return waited;
}

/// What is alive once two counts a purge apart agree: now and then a count caught a few buffers that the next purge
/// let go, which would pass for a leak or hide one. A leak stays in every count.
Alive CountWhenSettled(filiz::GameHost& host) {
    constexpr int kMostCounts = 4;
    Alive counted = CountAlive(host);
    for (int i = 1; i < kMostCounts; ++i) {
        for (int f = 0; f < kSettleFrames; ++f) host.Frame(kFrame);
        const Alive again = CountAlive(host);
        const bool settled = SameCounts(counted, again);
        counted = again;
        if (settled) break;
    }
    return counted;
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

    fmt::print("{:>5} {:>9} {:>8} {:>7} {:>5} {:>5} {:>5} {:>5} {:>5} {:>5} {:>7} {:>6}\n", "round", "live MiB",
               "objects", "bodies", "tex", "buf", "vao", "prog", "fbo", "rbo", "seconds", "waited");
    Alive second, last;
    Alive previous;  // the round before the last
    for (int round = 1; round <= rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const char* scene : kScenes)
            if (!Visit(*host, scene)) return 1;
        const int waited = Settle(*host);
        if (waited < 0) return 1;
        previous = last;
        last = CountWhenSettled(*host);
        if (round == 2) second = last;
        // The yardstick is the lower of rounds 2 and 3, as the end is judged on the lower of the last two: what one
        // round alone holds (a block of memory, a few buffers) must not set it or pass for a leak. A leak raises
        // every round after it.
        if (round == 3) second = LowerOf(second, last);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        fmt::print("{:>5} {} {:>7.1f} {:>6}\n", round, Describe(last), took.count(), waited);
        std::fflush(stdout);
    }

    // Each count that moved, by name, so that a failure says where to look.
    std::vector<std::string> moved;
    const auto compare = [&](const char* what, size_t then, size_t now) {
        if (then != now) moved.push_back(fmt::format("{} {} -> {}", what, then, now));
    };
    const Alive end = LowerOf(previous, last);
    compare("objects", second.objects, end.objects);
    compare("bodies", second.bodies, end.bodies);
    compare("textures", second.gpu.textures, end.gpu.textures);
    compare("buffers", second.gpu.buffers, end.gpu.buffers);
    compare("vertex arrays", second.gpu.vertexArrays, end.gpu.vertexArrays);
    compare("programs", second.gpu.programs, end.gpu.programs);
    compare("framebuffers", second.gpu.framebuffers, end.gpu.framebuffers);
    compare("renderbuffers", second.gpu.renderbuffers, end.gpu.renderbuffers);
    const double grown = end.memoryMiB - second.memoryMiB;
    fmt::print("after rounds {} and {} against rounds 2 and 3: live memory {:+.2f} MiB ({}), counts {}\n", rounds - 1,
               rounds, grown,
               kMemoryJudged ? fmt::format("up to {:.1f} allowed", kMemoryToleranceMiB)
                             : std::string("not judged under the address sanitizer"),
               moved.empty() ? "the same" : "changed");
    bool leaked = false;
    for (const std::string& m : moved) {
        fmt::print(stderr, "error: left alive by the rounds: {}\n", m);
        leaked = true;
    }
    if (kMemoryJudged && grown > kMemoryToleranceMiB) {
        fmt::print(stderr,
                   "error: live memory grew by {:.2f} MiB from round 2 to rounds {} and {}, more than {:.1f} MiB\n",
                   grown, rounds - 1, rounds, kMemoryToleranceMiB);
        leaked = true;
    }
    return leaked ? 1 : 0;
}
