/*
 * Each frame, one behaviour copies a camera's active state to a sprite, and the other offsets its
 * object from a stored starting position.
 */
#include "scenes/home/home_props.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace filiz {

void MirrorPicture::LateUpdate() {
    engine::Camera* c = camera.Get();
    engine::SpriteRenderer* p = picture.Get();
    if (!c || !p) return;
    const bool live = c->isActiveAndEnabled();
    if (p->enabled() != live) p->SetEnabled(live);
}

void Bob::Start() {
    home_ = transform().localPosition();
}

void Bob::Update() {
    const float t = static_cast<float>(world().time().time);
    // The offset is added to home_ afresh, so it never accumulates; at rate 0.6 a bob takes about
    // 1.67 seconds.
    transform().SetLocalPosition(home_ + engine::Vec3(0, height * std::sin(t * rate * 2 * engine::kPi), 0));
    transform().Rotate({0, turnSpeed * world().time().deltaTime, 0});
}

}  // namespace filiz
