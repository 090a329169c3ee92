#pragma once
// Small behaviours that make the home feel alive, without any rule of the game in them.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace filiz {

/// Shows the mirror's picture only while its camera draws into it; in between, the glass keeps its plain tint
/// instead of a stale or empty picture.
class MirrorPicture : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SpriteRenderer> picture;

    void LateUpdate() override;
};

/// Bobs gently up and down and turns, so that something to pick up catches the eye.
class Bob : public engine::Component {
public:
    float height = 0.06f;     ///< metres, up and down from where it started
    float rate = 0.6f;        ///< bobs a second
    float turnSpeed = 45.0f;  ///< degrees a second about y

    void Start() override;
    void Update() override;

private:
    engine::Vec3 home_{0};
};

}  // namespace filiz
