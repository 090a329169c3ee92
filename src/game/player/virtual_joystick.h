#pragma once
// An on-screen stick: a background image with the knob as its first child. A finger on it gives a direction of
// length at most 1. The background's pivot sits at its bottom right, which the mapping below relies on.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class UiImage;
}

namespace filiz {

class VirtualJoystick : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* kMovementName = "MovementJoystick";
    static constexpr const char* kCameraName = "CameraJoystick";

    engine::Ref<engine::UiImage> bgImg;        ///< taken at start: the image on this object
    engine::Ref<engine::UiImage> joystickImg;  ///< taken at start: the image on the first child
    engine::Vec3 inputVector{0};               ///< x sideways, y 0, z forward
    float Sensitivity = 1;                     ///< gain before the length is limited to 1

    [[nodiscard]] float Horizontal() const;
    [[nodiscard]] float Vertical() const;

    void Start() override;

    [[nodiscard]] uint32_t PointerEvents() const override {
        return engine::kPointerDown | engine::kPointerUp | engine::kDrag | engine::kBeginDrag;
    }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& /*e*/) override {}
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace filiz
