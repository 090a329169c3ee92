/*
 * Turns queued input events into a snapshot of one frame that the getters read. Push only stores;
 * BeginFrame clears the one-frame state, replays the queue in order and then moves the smoothed
 * axes. GetKey, GetKeyDown and GetKeyUp pass through KeyAllowed, which hides keys that are
 * claimed, just let go of or kept by text focus; RawKey and RawKeyDown skip that filter.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

void Input::Push(InputEvent event) {
    queue_.push_back(std::move(event));
}

// Held keys and buttons report a release, so code waiting for one still gets it, while touches
// vanish without an Ended phase. Called between frames, the release flags last only until the next
// BeginFrame clears them.
void Input::ReleaseAll() {
    for (size_t i = 0; i < kKeys; ++i) {
        if (held_[i]) up_[i] = true;
        held_[i] = false;
    }
    for (size_t b = 0; b < 3; ++b) {
        if (buttonHeld_[b]) buttonUp_[b] = true;
        buttonHeld_[b] = false;
    }
    touches_.clear();
    mouseFinger_.reset();
}

void Input::BeginFrame(float dt) {
    down_.fill(false);
    spent_.fill(false);
    up_.fill(false);
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    mouseDelta_ = {0, 0};
    scroll_ = {0, 0};
    text_.clear();
    paste_ = false;
    quit_ = false;
    // An ended touch stays listed for the frame of its end and is dropped here.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {0, 0};
    }

    // Events that would end a press begun in this same frame wait for the next one.
    std::vector<InputEvent> later;
    // These mark only presses that are new in this frame. A repeat for a key held since an earlier
    // frame sets no mark, so its release takes effect at once.
    std::array<bool, kKeys> pressedNow{};
    std::array<bool, 3> clickedNow{};
    std::vector<int64_t> fingersDownNow;
    for (InputEvent& e : queue_) {
        // With A down, A up, A down in the queue, this frame sees the first press; the release and
        // the second press both take effect in the next, which then reports A as up and down.
        if (!later.empty()) {  // keep order once anything is held back
            later.push_back(std::move(e));
            continue;
        }
        switch (e.type) {
            case InputEvent::Type::KeyDown: {
                const size_t k = Index(e.key);
                if (k >= kKeys) break;
                if (!held_[k]) down_[k] = pressedNow[k] = true;
                held_[k] = true;
                // Stands apart from the held check, so a repeated Ctrl+V asks for a paste again.
                if (e.ctrl && e.key == Key::V) paste_ = true;
                break;
            }
            case InputEvent::Type::KeyUp: {
                const size_t k = Index(e.key);
                if (k >= kKeys) break;
                if (pressedNow[k]) {
                    later.push_back(std::move(e));
                    break;
                }
                if (held_[k]) up_[k] = true;
                held_[k] = false;
                break;
            }
            case InputEvent::Type::MouseMove:
                mousePosition_ = e.position;
                break;
            case InputEvent::Type::MouseDown: {
                // The three MouseButton values index the button arrays directly, without a range
                // check; another button would need larger arrays.
                const auto b = static_cast<size_t>(e.button);
                mousePosition_ = e.position;
                if (!buttonHeld_[b]) buttonDown_[b] = clickedNow[b] = true;
                buttonHeld_[b] = true;
                break;
            }
            case InputEvent::Type::MouseUp: {
                const auto b = static_cast<size_t>(e.button);
                if (clickedNow[b]) {
                    later.push_back(std::move(e));
                    break;
                }
                mousePosition_ = e.position;
                if (buttonHeld_[b]) buttonUp_[b] = true;
                buttonHeld_[b] = false;
                break;
            }
            case InputEvent::Type::MouseMotion:
                mouseDelta_ += e.delta;
                break;
            case InputEvent::Type::MouseWheel:
                scroll_ += e.delta;
                break;
            case InputEvent::Type::TouchDown: {
                touches_.push_back({e.finger, e.position, {0, 0}, Touch::Phase::Began});
                fingersDownNow.push_back(e.finger);
                if (!mouseFinger_) {  // the first finger is also the mouse: it moves the pointer, then presses
                    mouseFinger_ = e.finger;
                    mousePosition_ = e.position;
                    // The release of this finger is held back through fingersDownNow, not
                    // clickedNow.
                    if (!buttonHeld_[0]) buttonDown_[0] = true;
                    buttonHeld_[0] = true;
                }
                break;
            }
            case InputEvent::Type::TouchMove:
                if (mouseFinger_ && *mouseFinger_ == e.finger) mousePosition_ = e.position;
                for (Touch& t : touches_) {
                    if (t.fingerId != e.finger) continue;
                    // Must come before the position is overwritten. Several moves add up: from x
                    // 10 to 14 to 20 gives a delta of 10.
                    t.deltaPosition += e.position - t.position;
                    t.position = e.position;
                    // A touch that landed in this frame keeps Began even if it moves, so readers
                    // do not miss its start.
                    if (t.phase == Touch::Phase::Stationary) t.phase = Touch::Phase::Moved;
                }
                break;
            case InputEvent::Type::TouchUp: {
                if (std::find(fingersDownNow.begin(), fingersDownNow.end(), e.finger) != fingersDownNow.end()) {
                    later.push_back(std::move(e));
                    break;
                }
                for (Touch& t : touches_) {
                    if (t.fingerId != e.finger) continue;
                    t.position = e.position;
                    t.phase = Touch::Phase::Ended;
                }
                if (mouseFinger_ && *mouseFinger_ == e.finger) {
                    // Other fingers still down do not take over the mouse; the next TouchDown
                    // does.
                    mouseFinger_.reset();
                    mousePosition_ = e.position;
                    if (buttonHeld_[0]) buttonUp_[0] = true;
                    buttonHeld_[0] = false;
                }
                break;
            }
            case InputEvent::Type::Text:
                text_ += e.text;
                break;
            case InputEvent::Type::FocusGained:
                focused_ = true;
                break;
            case InputEvent::Type::FocusLost:
                focused_ = false;
                // A key let go of while another window has the focus may send no release here, and
                // would otherwise stay held.
                ReleaseAll();
                break;
            case InputEvent::Type::Resized:
                screenSize_ = e.size;
                break;
            case InputEvent::Type::Quit:
                quit_ = true;
                break;
        }
    }
    queue_ = std::move(later);

    // Keyboard stick: moves towards the pressed direction at the sensitivity, back to 0 at the gravity,
    // and snaps through 0 when reversed.
    auto smooth = [&](float& value, float target) {
        // At 0.8 with target -1, sensitivity 3 and dt 0.1, the value drops to 0 and then moves to
        // -0.3.
        if (target != 0 && value != 0 && (target > 0) != (value > 0)) value = 0;
        const float rate = target != 0 ? axisSensitivity : axisGravity;
        value = MoveTowards(value, target, rate * dt);
    };
    // Runs after the queue so that the axes use this frame's keys. A claimed key or text focus
    // makes the target 0, and the axis then falls back at the gravity.
    smooth(smoothH_, RawMoveAxis(true));
    smooth(smoothV_, RawMoveAxis(false));
}

// Any claim blocks the ordinary reads, even for its owner, who has to use ClaimedKeyDown.
bool Input::KeyAllowed(Key k) const {
    if (Index(k) < kKeys && spent_[Index(k)]) return false;
    for (const auto& claim : claims_)
        if (claim.first == k) return false;
    return !textFocus_ || k == Key::Return || k == Key::KeypadEnter;
}

void Input::ClaimKey(Key key, const void* owner) {
    // Claiming again moves the owner's claim to the newest place instead of adding a duplicate.
    std::erase(claims_, std::pair<Key, const void*>(key, owner));
    claims_.emplace_back(key, owner);
}

void Input::ReleaseKey(Key key, const void* owner) {
    const auto before = claims_.size();
    std::erase(claims_, std::pair<Key, const void*>(key, owner));
    // Only letting go of a real claim spends the key. From the next frame, a key still held shows
    // in GetKey but gives no new GetKeyDown, unless another claim hides it.
    if (claims_.size() != before && Index(key) < kKeys) spent_[Index(key)] = true;
}

bool Input::ClaimedKeyDown(Key key, const void* owner) const {
    // The newest claim on the key decides alone, so an older owner reads false until that claim is
    // let go. RawKeyDown is tested before spent_ because it also checks the index range.
    for (auto it = claims_.rbegin(); it != claims_.rend(); ++it) {
        if (it->first != key) continue;
        // Typing still wins over a claim, as it does over every other reader.
        return it->second == owner && !textFocus_ && RawKeyDown(key) && !spent_[Index(key)];
    }
    return false;
}

bool Input::GetKey(Key key) const {
    return KeyAllowed(key) && RawKey(key);
}
bool Input::GetKeyDown(Key key) const {
    return KeyAllowed(key) && RawKeyDown(key);
}
bool Input::GetKeyUp(Key key) const {
    return KeyAllowed(key) && Index(key) < kKeys && up_[Index(key)];
}

bool Input::AnyKeyDown() const {
    // Mouse buttons count whatever the claims or text focus.
    if (std::any_of(buttonDown_.begin(), buttonDown_.end(), [](bool b) { return b; })) return true;
    // Starts at 1 to skip Key::None.
    for (size_t i = 1; i < kKeys; ++i)
        if (down_[i] && KeyAllowed(static_cast<Key>(i))) return true;
    return false;
}

float Input::RawMoveAxis(bool horizontal) const {
    // Opposite keys cancel and doubled ones clamp: D with Right gives 2, cut to 1, and adding A
    // leaves 1.
    auto key = [&](Key k) { return GetKey(k) ? 1.0f : 0.0f; };
    if (horizontal) return std::clamp(key(Key::D) + key(Key::Right) - key(Key::A) - key(Key::Left), -1.0f, 1.0f);
    return std::clamp(key(Key::W) + key(Key::Up) - key(Key::S) - key(Key::Down), -1.0f, 1.0f);
}

float Input::GetAxisRaw(std::string_view name) const {
    if (name == "Horizontal") return RawMoveAxis(true);
    if (name == "Vertical") return RawMoveAxis(false);
    if (name == "Mouse X") return CursorCaptured() ? mouseDelta_.x * mouseSensitivity : 0.0f;
    if (name == "Mouse Y") return CursorCaptured() ? mouseDelta_.y * mouseSensitivity : 0.0f;
    if (name == "Mouse ScrollWheel") return scroll_.y * 0.1f;
    return 0.0f;
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return smoothH_;
    if (name == "Vertical") return smoothV_;
    // Only the two keyboard axes are smoothed; the mouse axes read the same from both methods.
    return GetAxisRaw(name);
}

bool Input::GetMouseButton(int b) const {
    // The range test comes first, so a negative or too large button reads false instead of
    // indexing the array.
    return b >= 0 && b < 3 && buttonHeld_[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) const {
    return b >= 0 && b < 3 && buttonDown_[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) const {
    return b >= 0 && b < 3 && buttonUp_[static_cast<size_t>(b)];
}

}  // namespace engine
