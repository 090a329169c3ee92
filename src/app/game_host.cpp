/*
 * Builds everything a run needs around the world, then drives it frame by frame. Create installs
 * the process-wide stores, texts and sound and wires the window, renderer and world together; the
 * destructor takes the wired parts down in the reverse order. Frame is the one path for a step:
 * window events go through Deliver into the input queue, the world steps, and the window follows
 * what the step decided. RunInteractive calls it at the real pace, while tools call it with a
 * fixed time step.
 */
#include "app/game_host.h"

#include <chrono>

#include "engine/audio/audio_device.h"
#include "engine/core/bake_cache.h"
#include "engine/core/device_info.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/settings.h"
#include "engine/locale/localization.h"
#include "engine/net/http_client.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/storage/document_embedded.h"
#include "engine/storage/document_hosted.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/render_bridge.h"
#include "engine/ui/ui_system.h"
#include "engine/window/frame_limiter.h"
#include "engine/window/window.h"
#include "game/chat/gemini_chat_manager.h"
#include "game/core/language_manager.h"
#include "game/core/scene_load_manager.h"
#include "game/player/v_third_person_motor.h"
#include "scenes/scene_list.h"

namespace filiz {

namespace {

// The players' records: the hosted database when a project is set, else the embedded one in the data folder. A run
// that saves nothing (tools, benchmarks) or replays a seed (the scripted player), which waits for each operation at
// the next frame, never reaches out to a service.
void InstallDocuments(const engine::Settings& settings, const engine::Paths& paths, bool memoryOnly,
                      bool deterministic) {
    // Checked first, so a run in memory stays there even when the settings name a hosted project.
    if (memoryOnly) {
        engine::Documents::Install(engine::EmbeddedDocumentDatabase::InMemory());
        return;
    }
    engine::FirestoreSettings firestore = settings.Firestore();
    if (!firestore.project.empty() && !deterministic) {
        // Filled in before the settings are moved into the options, because the log line below
        // reads it too.
        firestore.host = engine::HostedDocumentHost(firestore);
        engine::LogInfo("Players' records: the hosted database of project {} at {}", firestore.project, firestore.host);
        engine::HostedDocumentOptions options;
        options.settings = std::move(firestore);
        engine::Documents::Install(std::make_unique<engine::HostedDocumentDatabase>(std::move(options)));
        return;
    }
    const std::filesystem::path file = paths.dataDir / "documents.sqlite";
    engine::LogInfo("Players' records: the embedded database in {}", file.string());
    engine::Documents::Install(engine::EmbeddedDocumentDatabase::Open(file));
}

}  // namespace

// Each early return drops a half-built host, whose destructor then resets pointers that are still
// null, which does nothing. What was installed process-wide before that point stays installed.
std::unique_ptr<GameHost> GameHost::Create(const HostSettings& s, std::string& error) {
    std::unique_ptr<GameHost> host(new GameHost());
    host->settings_ = s;
    engine::SetConsoleVerbose(s.verbose);

    const engine::Paths paths = engine::Paths::Resolve({s.dataDir, s.configFile});
    const engine::Settings settings = engine::Settings::Load(paths.configFile);
    if (paths.assetsDir.empty()) {
        error = "cannot find the game's assets folder beside the executable; build with scripts/play";
        return nullptr;
    }
    // The models' baked shading is kept between runs, for every run alike: it depends only on the models.
    engine::BakeCache::Install(paths.cacheDir / "bakes");
    // Installed before the saved language is read a few lines below, since that read goes through
    // Prefs::Current().
    engine::Prefs::Install(s.memoryStore ? engine::KeyValueStore::InMemory()
                                         : engine::KeyValueStore::Open(paths.dataDir / "store.sqlite"));
    InstallDocuments(settings, paths, s.memoryStore, s.deterministic);
    // The language asked for, else the one the player chose last time, so that a level started by name speaks
    // it as the menu would have left it.
    std::optional<std::string> locale = s.locale;
    // An explicit locale wins over the saved one. With neither, the optional stays empty and
    // Initialize is left to choose.
    if (!locale) {
        std::string saved = engine::Prefs::Current().GetString(LanguageManager::kSelectedLanguageKey, "");
        if (!saved.empty()) locale = std::move(saved);
    }
    auto texts = std::make_unique<engine::Localization>();
    texts->Initialize(paths.assetsDir / "locales", locale);
    engine::Localization::Install(std::move(texts));

    // The world and its scenes come before the window, so that the first scene is prepared while the window and
    // the drawing open, which take a good part of a start.
    host->world_ = std::make_unique<engine::World>(engine::World::Options{s.seed, s.deterministic});
    engine::World& world = *host->world_;
    RegisterScenes(world.catalog(), {.verbose = s.verbose, .dataDir = paths.dataDir});
    if (!s.firstScene.empty()) world.PrepareSceneAhead(s.firstScene);

    engine::WindowOptions w;
    w.width = s.width;
    w.height = s.height;
    w.fullscreen = s.fullscreen;
    w.hidden = s.hidden;
    w.requireDisplay = s.requireDisplay;
    host->window_ = engine::Window::Open(w, error);
    if (!host->window_) return nullptr;
    const engine::GraphicsDeviceInfo& gpu = host->window_->Device();
    engine::DeviceInfo& device = engine::CurrentDeviceInfo();
    device.graphicsDeviceName = gpu.gpuName;
    device.graphicsApi = gpu.apiVersion;
    // Whole mebibytes, rounded down: 8589934592 bytes become 8192.
    device.graphicsMemoryMB = static_cast<int>(gpu.gpuMemoryBytes / 1048576);
    device.maxTextureSize = gpu.maxTextureSize;
    device.npotSupport = gpu.npotTextures ? "Full" : "None";
    device.shaderLevel = 30;
    // Zero in the settings means no limit and is reported as -1; 60 is reported as 60.
    device.targetFrameRate = s.maxFps == 0 ? -1 : s.maxFps;
    device.screenDpi = host->window_->DisplayDpi();
    host->renderer_ = std::make_unique<engine::Renderer>();
    // A hidden run gets no limit whatever maxFps says, since nobody watches its pace.
    host->limiter_ = std::make_unique<engine::FrameLimiter>(s.hidden ? 0 : s.maxFps);

    engine::AudioDevice::Install(s.hidden ? engine::AudioDevice::Silent() : engine::AudioDevice::OpenDefault());

    world.input().SetTouchSupported(s.touch);
    const engine::Vec2 size = host->window_->DrawableSize();
    // The starting size goes to the input, the device info and the render system alike, taken from
    // the drawable rather than the size asked for, which may differ. Later changes come through
    // Deliver.
    world.input().SetScreenSize(size);
    device.screenWidth = static_cast<int>(size.x);
    device.screenHeight = static_cast<int>(size.y);
    auto& render = world.System<engine::RenderSystem>();
    render.AttachRenderer(host->renderer_.get());
    render.SetScreenSize(size);
    host->textures_ = std::make_unique<engine::RendererTextureSink>(*host->renderer_);
    world.System<engine::UiSystem>().SetTextureSink(host->textures_.get());
    // The clipboard functions are held process-wide and capture this bare pointer, so they must be
    // replaced before the window is destroyed; the destructor does that first.
    engine::Window* window = host->window_.get();
    engine::Clipboard::Install([window] { return window->ClipboardText(); },
                               [window](const std::string& text) { window->SetClipboardText(text); });
    // A run that replays a seed never reaches out to the chat's service either.
    engine::ChatSettings chat = s.deterministic ? engine::ChatSettings{} : settings.Chat();
    if (!chat.key.empty())
        engine::LogInfo("Chat: questions go to {}",
                        engine::AddressForLog(chat.url.empty() ? GeminiChatManager::kDefaultEndpoint : chat.url));
    // Comes last, once the world has its input, renderer and texture sink, and because it moves
    // the chat settings that the log line above still reads.
    CreateRunServices(world, {.verbose = s.verbose, .dataDir = paths.dataDir, .chat = std::move(chat)});
    return host;
}

// The order matters. The clipboard functions point at the window, the world's systems hold bare
// pointers to the renderer and the texture sink, the sink refers to the renderer, and the renderer
// draws through the window. Each is released before what it depends on.
GameHost::~GameHost() {
    engine::Clipboard::Install(nullptr, nullptr);
    world_.reset();
    textures_.reset();
    renderer_.reset();
    window_.reset();
}

bool GameHost::StartScene(const std::string& name, std::string& error) {
    engine::World& world = *world_;
    const std::string scene = name.empty() ? FirstSceneName() : name;
    // Checked before loading, so an unknown name leaves the current scene as it was and the
    // message can list the valid ones.
    if (!world.catalog().Find(scene)) {
        error = "there is no scene named '" + scene + "'; the scenes are: " + SceneNames(world.catalog());
        return false;
    }
    return world.LoadSceneNow(scene);
}

// Rewrites a mouse event in place as a touch. A left press, a drag and the release become
// TouchDown, TouchMove and TouchUp with one finger id, which makes them a single touch. Moves with
// no button held, other buttons, and a release whose press was not seen here pass through as mouse
// events.
void GameHost::StandInForFinger(engine::InputEvent& e) {
    using Type = engine::InputEvent::Type;
    constexpr int64_t kMouseFinger = 1000;
    if (e.type == Type::MouseDown && e.button == engine::MouseButton::Left) {
        mouseFingerDown_ = true;
        e.type = Type::TouchDown;
        e.finger = kMouseFinger;
    } else if (e.type == Type::MouseUp && e.button == engine::MouseButton::Left && mouseFingerDown_) {
        mouseFingerDown_ = false;
        e.type = Type::TouchUp;
        e.finger = kMouseFinger;
    } else if (e.type == Type::MouseMove && mouseFingerDown_) {
        e.type = Type::TouchMove;
        e.finger = kMouseFinger;
    }
}

void GameHost::Deliver(engine::InputEvent e) {
    // The size is read here because the event is moved into the queue below.
    if (e.type == engine::InputEvent::Type::Resized) {
        engine::CurrentDeviceInfo().screenWidth = static_cast<int>(e.size.x);
        engine::CurrentDeviceInfo().screenHeight = static_cast<int>(e.size.y);
        world_->System<engine::RenderSystem>().SetScreenSize(e.size);
    }
    world_->input().Push(std::move(e));
}

// Events are queued before the step so that the game sees them in this same frame. The cursor and
// text input are set after it, because the step may change what they depend on.
void GameHost::Frame(float seconds) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    engine::World& world = *world_;
    std::vector<engine::InputEvent> events;
    window_->PollEvents(events);
    for (engine::InputEvent& e : events) {
        if (e.type == engine::InputEvent::Type::Quit) quit_ = true;
        // On a touch device the mouse stands in for a finger.
        if (settings_.touch) StandInForFinger(e);
        Deliver(std::move(e));
    }
    world.Step(seconds);
    // The game asks to quit with the same event that closing the window sends.
    if (world.input().QuitRequested()) quit_ = true;
    window_->SetCursorCaptured(world.input().CursorCaptured());
    const bool typing = world.System<engine::UiSystem>().TextFieldFocused();
    // The window is told only when the focus changes, not on each frame; textInput_ remembers what
    // it was last told.
    if (typing != textInput_) {
        textInput_ = typing;
        if (typing) {
            window_->StartTextInput();
        } else {
            window_->StopTextInput();
        }
    }
    const auto swapBegan = Clock::now();
    window_->SwapBuffers();
    // Without an observer nothing more is worked out.
    if (!observer_) return;
    const auto ended = Clock::now();
    FrameCost cost;
    cost.frameMs = std::chrono::duration<double, std::milli>(ended - began).count();
    const engine::RenderSystem& render = world.System<engine::RenderSystem>();
    // The swap plus the renderer's own time: a 4 ms swap and 3 ms of drawing give 7 ms. With
    // drawing switched off no renderer is attached, and the second part counts as zero rather than
    // repeating old figures.
    cost.drawMs = std::chrono::duration<double, std::milli>(ended - swapBegan).count() +
                  (render.renderer() ? render.lastStats().cpuMilliseconds : 0.0);
    observer_(cost);
}

// A missing loader counts as not loading, and a scene without a character, such as a menu, counts
// as playable. The load is checked first, so a character found while a scene is loading does not
// count.
bool GameHost::Playable() {
    const SceneLoadManager* loader = SceneLoadManager::Instance.Get();
    if (loader && loader->isLoading()) return false;
    const vThirdPersonMotor* child = world_->FindObjectOfType<vThirdPersonMotor>();
    return !child || !child->forceStop;
}

int GameHost::RunInteractive() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!quit_) {
        const auto now = Clock::now();
        // Measured from the start of one frame to the start of the next, so it includes the
        // limiter's wait. The first value is close to zero, because `last` was taken just before
        // the loop.
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame(dt);
        limiter_->Wait();
    }
    return 0;
}

void GameHost::SetDrawing(bool on) {
    // The renderer is detached, not destroyed, so drawing can be switched on again and Screenshot
    // still has something to read.
    world_->System<engine::RenderSystem>().AttachRenderer(on ? renderer_.get() : nullptr);
}

engine::Image GameHost::Screenshot() const {
    return renderer_->ReadPixels();
}

}  // namespace filiz
