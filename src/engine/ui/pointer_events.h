#pragma once
// Pointer events as the interface delivers them: a component that implements PointerHandler and says which kinds
// it takes hears them for the topmost raycast target under the pointer or for its nearest parent that takes
// that kind. The mouse is pointer -1; each finger is a pointer of its own, the first also moving the mouse.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/input_event.h"

namespace engine {

class GameObject;

enum PointerEventKind : uint32_t {
    kPointerEnter = 1u << 0,
    kPointerExit = 1u << 1,
    kPointerDown = 1u << 2,
    kPointerUp = 1u << 3,
    kPointerClick = 1u << 4,
    kBeginDrag = 1u << 5,
    kDrag = 1u << 6,
    kEndDrag = 1u << 7,
    kScroll = 1u << 8,
    kAllPointerEvents = (1u << 9) - 1,
};

inline constexpr int64_t kMousePointer = -1;

struct PointerEventData {
    int64_t pointerId = kMousePointer;
    MouseButton button = MouseButton::Left;
    Vec2 position{0};  ///< screen pixels from the bottom left
    Vec2 delta{0};     ///< pixels moved since the last event of this pointer
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};  ///< wheel notches, y positive away from the user
    bool dragging = false;
    Ref<GameObject> hovered;  ///< the topmost raycast target under the pointer
    Ref<GameObject> pressed;  ///< the object that took the press
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// The kinds of event this handler takes, as PointerEventKind bits.
    [[nodiscard]] virtual uint32_t PointerEvents() const { return kAllPointerEvents; }
    virtual void OnPointerEnter(PointerEventData& /*e*/) {}
    virtual void OnPointerExit(PointerEventData& /*e*/) {}
    virtual void OnPointerDown(PointerEventData& /*e*/) {}
    virtual void OnPointerUp(PointerEventData& /*e*/) {}
    virtual void OnPointerClick(PointerEventData& /*e*/) {}
    virtual void OnBeginDrag(PointerEventData& /*e*/) {}
    virtual void OnDrag(PointerEventData& /*e*/) {}
    virtual void OnEndDrag(PointerEventData& /*e*/) {}
    virtual void OnScroll(PointerEventData& /*e*/) {}
};

}  // namespace engine
