/*
 * Opens an SDL window with an OpenGL ES 3 context and translates SDL's events into the game's
 * InputEvent. Open does the setup in a fixed order (hints, video system, attributes, window,
 * context, queries) and hands the SDL handles to a Window through Impl, which releases them in
 * reverse. PollEvents then filters the queue and converts positions to drawable pixels. Cursor
 * mode, text input and clipboard are SDL's global state rather than the window's, so those methods
 * do not touch impl_.
 */
#include "engine/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/window/input_translation.h"

namespace engine {
namespace {

// glGetString returns null on an error or without a current context; building a std::string from
// null would be undefined, so it becomes an empty string.
std::string GlString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set only after SDL_InitSubSystem succeeded, so a failed start is not matched by a quit.
    bool ownsVideo = false;

    // Runs on the early returns of Open as well, so a handle may still be null here. The context
    // goes before its window, and the window before the video system that made it.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Both sizes are read on each call, so a resize or a move to a screen of another density takes
    // effect at once.
    [[nodiscard]] Vec2 ToPixels(float x, float y) const {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return WindowPointToPixels({x, y}, {w, h}, {dw, dh});
    }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // The game turns the first finger into the mouse itself; SDL's own imitations would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("Cannot start the video system (is there a display?): ") + SDL_GetError();
        return nullptr;
    }
    impl->ownsVideo = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string driverName = driver ? driver : "";
    // SDL can settle for a driver that shows nothing; the start still counts as a success, so the
    // name has to be checked.
    if (options.requireDisplay && (driverName == "offscreen" || driverName == "dummy")) {
        error = "No display found: set DISPLAY, or draw without one through the offscreen video driver";
        return nullptr;
    }

    // These attributes must be set before SDL_CreateWindow and SDL_GL_CreateContext, which read
    // them; later changes do not reach an existing context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // 4 asks for one multisample buffer with 4 samples; 0 or less turns both off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.msaaSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.msaaSamples > 0 ? options.msaaSamples : 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!impl->window) {
        error = std::string("Cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("No usable OpenGL ES 3.0 (update the graphics driver): ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    const std::string version = GlString(GL_VERSION);
    // rfind from position 0 tests the prefix: "OpenGL ES 3.2" passes, "OpenGL ES 2.0" and a
    // desktop "4.6" do not, and neither does the empty string of a failed query.
    if (version.rfind("OpenGL ES 3", 0) != 0) {
        error = "No usable OpenGL ES 3.0 (update the graphics driver); the driver offers \"" + version + "\"";
        return nullptr;
    }
    // Vertical sync where the display has it; the frame limiter covers the rest.
    SDL_GL_SetSwapInterval(1);

    std::unique_ptr<Window> w(new Window(std::move(impl)));
    w->device_.gpuName = GlString(GL_RENDERER);
    w->device_.apiVersion = version;
    w->device_.videoDriver = driverName;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &w->device_.maxTextureSize);
    w->device_.npotTextures = true;  // full support is part of OpenGL ES 3.0
    const std::string extensions = GlString(GL_EXTENSIONS);
    if (extensions.find("GL_NVX_gpu_memory_info") != std::string::npos) {
        constexpr GLenum kTotalAvailableKb = 0x9048;
        GLint kb = 0;
        glGetIntegerv(kTotalAvailableKb, &kb);
        // Widened before multiplying: 8388608 KB times 1024 is 8589934592, too large for a 32-bit
        // int.
        w->device_.gpuMemoryBytes = static_cast<int64_t>(kb) * 1024;
    }
    // Empties GL's error flags, since a query the driver rejected would otherwise surface at a
    // later, unrelated check.
    while (glGetError() != GL_NO_ERROR) {
    }
    return w;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
Window::~Window() = default;

// In the switch, break leads to the push_back at the end, while continue goes on to the next SDL
// event and drops this one. The vector is only appended to, so emptying it is left to the caller.
void Window::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                ev.type = InputEvent::Type::Quit;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key repeats in SDL; the game sees one press and one release.
                if (e.key.repeat) continue;
                ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                ev.key = KeyFromScancode(static_cast<int>(e.key.keysym.scancode));
                ev.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                if (ev.key == Key::None) continue;
                break;
            case SDL_TEXTINPUT:
                ev.type = InputEvent::Type::Text;
                ev.text = e.text.text;
                break;
            case SDL_MOUSEMOTION:
                // A second guard next to the hint in Open: mouse events that SDL makes from
                // touches carry this id.
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                if (SDL_GetRelativeMouseMode()) {
                    ev.type = InputEvent::Type::MouseMotion;
                    // SDL's y grows downwards, so a move of 5 down (yrel 5) becomes -5. Unlike
                    // positions, the motion is not scaled to drawable pixels.
                    ev.delta = {static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)};
                } else {
                    ev.type = InputEvent::Type::MouseMove;
                    ev.position = impl_->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;
                ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
                if (e.button.button == SDL_BUTTON_LEFT) {
                    ev.button = MouseButton::Left;
                } else if (e.button.button == SDL_BUTTON_RIGHT) {
                    ev.button = MouseButton::Right;
                } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                    ev.button = MouseButton::Middle;
                } else {
                    continue;
                }
                ev.position = impl_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) continue;
                // SDL marks reversed (natural) scrolling as flipped; a y of -1 then becomes 1, so
                // the game sees one direction convention.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                ev.type = InputEvent::Type::MouseWheel;
                ev.delta = {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)};
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                ev.type = e.type == SDL_FINGERDOWN     ? InputEvent::Type::TouchDown
                          : e.type == SDL_FINGERMOTION ? InputEvent::Type::TouchMove
                                                       : InputEvent::Type::TouchUp;
                ev.finger = static_cast<int64_t>(e.tfinger.fingerId);
                ev.position = FingerToPixels({e.tfinger.x, e.tfinger.y}, DrawableSize());
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    ev.type = InputEvent::Type::FocusGained;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    ev.type = InputEvent::Type::FocusLost;
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    ev.type = InputEvent::Type::Resized;
                    // Drawable pixels, not the window points that SDL puts into the event.
                    ev.size = DrawableSize();
                } else {
                    continue;
                }
                break;
            default:
                continue;
        }
        out.push_back(std::move(ev));
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(impl_->window);
}

void Window::SetCursorCaptured(bool captured) {
    // Also decides which branch PollEvents takes for mouse motion: deltas while captured,
    // positions otherwise.
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}
bool Window::CursorCaptured() const {
    return SDL_GetRelativeMouseMode() == SDL_TRUE;
}
void Window::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
void Window::StartTextInput() {
    SDL_StartTextInput();
}
void Window::StopTextInput() {
    SDL_StopTextInput();
}

std::string Window::ClipboardText() const {
    char* text = SDL_GetClipboardText();
    // SDL allocates the text, so it is copied before SDL_free; null becomes an empty string.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}
void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}
void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::DisplayDpi() const {
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    float ddpi = 0;
    // A negative index means that SDL could not tell the display; the test comes first so that
    // such an index is not passed on. Only the diagonal value is asked for.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0;
    return ddpi;
}

bool Window::Offscreen() const {
    return device_.videoDriver == "offscreen" || device_.videoDriver == "dummy";
}

}  // namespace engine
