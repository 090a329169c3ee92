/*
 * Keeps a physics scene in agreement with the colliders and rigid bodies of a world, and turns
 * what the scene reports into component callbacks and query hits. Transform versions and copies of
 * the last applied settings show what has changed, so a sync sends on differences only. A fixed
 * step pushes changes in, simulates, writes poses back to the transforms, moves the remaining
 * bodies after them and takes contacts; a later phase sends the events. Queries first run the
 * lighter sync, so that they see transforms moved since the last step. Each shape carries its
 * collider's packed id, which leads from a hit back to the component.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The index goes in the upper 32 bits and the generation in the lower: index 5, generation 2 gives
// 0x0000000500000002. The same number names a shape's collider, a body's owner and a body's group.
uint64_t Pack(ObjectId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

// Undoes Pack. The cast gives null when the id resolves to nothing or to an object that is not a
// collider, so callers must check the result.
Collider* ColliderFrom(uint64_t packed) {
    const ObjectId id{static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed & 0xFFFFFFFFu)};
    return dynamic_cast<Collider*>(Object::Resolve(id));
}

Pose WorldPose(const Transform& t) {
    return {t.position(), t.rotation()};
}

// A collider without a material gets the defaults of MaterialValues: friction 0.6, no bounce. The
// result is a copy, so it can be kept and compared later even if the material itself is edited.
MaterialValues MaterialOf(const Collider& c) {
    return c.material ? static_cast<MaterialValues>(*c.material) : MaterialValues{};
}

// Compares values, not material objects, so editing a material in place is noticed by every
// collider that uses it.
bool SameMaterial(const MaterialValues& a, const MaterialValues& b) {
    return a.dynamicFriction == b.dynamicFriction && a.staticFriction == b.staticFriction &&
           a.bounciness == b.bounciness && a.frictionCombine == b.frictionCombine && a.bounceCombine == b.bounceCombine;
}

// Exact comparison, since it looks for edits and not for closeness. Once the indices match, the
// std::get calls below cannot throw.
bool SameGeometry(const ShapeGeometry& a, const ShapeGeometry& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<BoxShape>(&a)) return x->size == std::get<BoxShape>(b).size;
    if (const auto* x = std::get_if<SphereShape>(&a)) return x->radius == std::get<SphereShape>(b).radius;
    if (const auto* x = std::get_if<CapsuleShape>(&a)) {
        const auto& y = std::get<CapsuleShape>(b);
        return x->radius == y.radius && x->height == y.height && x->axis == y.axis;
    }
    // Meshes are compared by pointer, which costs the same for any triangle count. A new mesh with
    // equal contents therefore counts as a change.
    const auto& x = std::get<TriangleMeshShape>(a);
    const auto& y = std::get<TriangleMeshShape>(b);
    return x.vertices == y.vertices && x.indices == y.indices;
}

// The collider's shape placed in the frame of `frame` (its own object, or the rigid body's).
BodyShape ShapeIn(const Collider& c, const Transform& frame) {
    const Transform& t = c.transform();
    const Vec3 scale = t.lossyScale();
    BodyShape s;
    s.geometry = c.Geometry();
    s.scale = scale;
    s.userData = Pack(c.Id());
    const Quat inverse = glm::inverse(frame.rotation());
    // The centre offset is scaled, then rotated, then moved into the world, and the next lines
    // bring it into the frame. Without rotation, a collider at x = 3 with scale 2 and centre x = 1
    // has its centre at 5; in a frame at x = 1 that is a local x of 4. The frame's own scale plays
    // no part, because a body's pose has none.
    const Vec3 centre = t.position() + t.rotation() * (c.center * scale);
    s.local.position = inverse * (centre - frame.position());
    s.local.rotation = glm::normalize(inverse * t.rotation());
    // On the same object the relative rotation is identity by definition; setting it outright
    // removes the rounding left by the product above.
    if (&t == &frame) s.local.rotation = Quat(1, 0, 0, 0);
    return s;
}

// The absolute value is needed because q and -q are the same rotation. The dot product is the
// cosine of half the angle between the two, so the limit lets through about 0.0028 radians, or
// 0.16 degrees.
bool Near(const Pose& a, const Pose& b) {
    return glm::length(a.position - b.position) < 1e-5f && std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-6f;
}

}  // namespace

// May be null for a hit on a collider that belongs to no rigid body. The accessor below has no
// such answer and needs a collider; Convert makes no hit without one.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform& RaycastHit::transform() const {
    return collider->transform();
}
GameObject& Collision::gameObject() const {
    return collider->gameObject();
}
Transform& Collision::transform() const {
    return collider->transform();
}

struct PhysicsWorld::Impl {
    World& world;
    PhysicsScene scene;
    // Neither list owns its components. Add and Remove keep them in step with registered_, so a
    // component must be removed before it is destroyed.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    // Grows to the largest result span asked for and is then reused, so repeated overlap queries
    // need no allocation here.
    std::vector<PhysicsScene::OverlapHit> overlapScratch;
    explicit Impl(World& w) : world(w) {}

    // Starts at the collider's own object and climbs, so the nearest rigid body wins. Unregistered
    // ones are passed over, which is what lets a body being removed hand its colliders to the next
    // one up.
    Rigidbody* FindBody(const Collider& c) const {
        for (const Transform* t = &c.transform(); t; t = t->parent()) {
            for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>())
                if (rb->registered_) return rb;
        }
        return nullptr;
    }

    // Notes what the scene now holds for this collider; CheckSettings measures later edits against
    // it. Call it whenever the settings have been sent, or the same difference is found again.
    void RecordApplied(Collider& c) {
        c.applied_.version = c.tf_->Version();
        c.applied_.geometry = c.Geometry();
        c.applied_.center = c.center;
        c.applied_.scale = c.transform().lossyScale();
        c.applied_.trigger = c.isTrigger;
        c.applied_.layer = c.gameObject().layer;
        c.applied_.material = MaterialOf(c);
    }

    // A collider takes one of two routes. A solid one under a rigid body becomes a shape of that
    // body and has no body_ of its own. Any other gets its own body: kinematic for a trigger that
    // rides on a rigid body, static when there is none.
    void Attach(Collider& c) {
        Rigidbody* rb = FindBody(c);
        c.attached_ = rb;
        RecordApplied(c);
        if (rb && !c.isTrigger) {
            rb->colliders_.push_back(&c);
            // The shape reaches the scene only when RebuildShapes runs, at the next Sync or at the
            // end of adding the rigid body.
            rb->shapesDirty_ = true;
            return;
        }
        BodyDesc d;
        d.kind = rb ? BodyKind::Kinematic : BodyKind::Static;
        d.pose = WorldPose(c.transform());
        d.shapes.push_back(ShapeIn(c, c.transform()));
        d.trigger = c.isTrigger;
        d.layer = c.gameObject().layer;
        d.material = MaterialOf(c);
        // Add gives the rigid body this same group, so a riding trigger does not report the body
        // that carries it.
        d.group = rb ? Pack(rb->Id()) : 0;
        c.body_ = scene.CreateBody(d);
        c.seenVersion_ = c.transform().Version();
    }

    // Undoes either route. For a riding trigger the erase finds nothing and the dirty flag costs
    // only a rebuild. The collider stays in the colliders list, so it can be attached again at
    // once.
    void Detach(Collider& c) {
        if (c.body_.Valid()) scene.DestroyBody(c.body_);
        c.body_ = {};
        if (c.attached_) {
            std::erase(c.attached_->colliders_, &c);
            c.attached_->shapesDirty_ = true;
        }
        c.attached_ = nullptr;
    }

    // Replaces the whole compound, as shapes are not edited singly. Each collider's settings and
    // version are recorded along the way, so the next Sync does not take the same change for a new
    // one.
    void RebuildShapes(Rigidbody& rb) {
        std::vector<BodyShape> shapes;
        for (Collider* c : rb.colliders_) {
            shapes.push_back(ShapeIn(*c, rb.transform()));
            RecordApplied(*c);
            c->seenVersion_ = c->transform().Version();
        }
        scene.SetShapes(rb.body_, shapes);
        // One surface for the whole body: that of its first collider.
        const MaterialValues m = rb.colliders_.empty() ? MaterialValues{} : MaterialOf(*rb.colliders_.front());
        scene.SetMaterial(rb.body_, m);
        rb.applied_.material = m;
        rb.shapesDirty_ = false;
    }

    // Sends only the values that differ from the applied copy, which makes it cheap enough to run
    // before each query. `force` sends them all, for a newly created body about which the copy
    // says nothing.
    void ApplyBodySettings(Rigidbody& rb, bool force) {
        Rigidbody::Applied& a = rb.applied_;
        const BodyId id = rb.body_;
        if (force || a.isKinematic != rb.isKinematic) {
            scene.SetKind(id, rb.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
            a.isKinematic = rb.isKinematic;
        }
        if (force || a.mass != rb.mass) scene.SetMass(id, a.mass = rb.mass);
        if (force || a.drag != rb.drag || a.angularDrag != rb.angularDrag) {
            scene.SetDrag(id, rb.drag, rb.angularDrag);
            a.drag = rb.drag;
            a.angularDrag = rb.angularDrag;
        }
        if (force || a.useGravity != rb.useGravity) scene.SetUseGravity(id, a.useGravity = rb.useGravity);
        if (force || a.constraints != rb.constraints) scene.SetConstraints(id, a.constraints = rb.constraints);
        if (force || a.layer != rb.gameObject().layer) scene.SetLayer(id, a.layer = rb.gameObject().layer);
        if (rb.transform().Interpolated() != rb.interpolate) rb.transform().SetInterpolated(rb.interpolate);
    }

    // Settings of one collider compared with what the scene has; a change of route (solid part of a body or a
    // body of its own) goes through detach and attach.
    void CheckSettings(Collider& c) {
        const bool ownBody = c.body_.Valid();
        // Turning isTrigger on for a solid part of a rigid body makes wantsOwn true while ownBody
        // is false; turning it off does the reverse. A collider without a rigid body needs its own
        // body either way. Attach records the settings, so nothing is left to compare afterwards.
        const bool wantsOwn = !c.attached_ || c.isTrigger;
        if (ownBody != wantsOwn) {
            Detach(c);
            Attach(c);
            return;
        }
        const Collider::Applied& a = c.applied_;
        // Only a moved transform can have a new scale, and reading the scale costs a matrix decomposition.
        const Vec3 scale = c.tf_->Version() == a.version ? a.scale : c.tf_->lossyScale();
        const bool shapeChanged = !SameGeometry(a.geometry, c.Geometry()) || a.center != c.center || a.scale != scale;
        // A solid part only marks its body dirty, and RebuildShapes later records the new
        // geometry. Its layer is not compared, because the layer comes from the rigid body's
        // object.
        if (!ownBody) {
            if (shapeChanged || !SameMaterial(a.material, MaterialOf(c))) c.attached_->shapesDirty_ = true;
            // Storing the version with the scale lets the next check skip the decomposition when
            // the transform has moved but the shape has not changed.
            c.applied_.version = c.tf_->Version();
            c.applied_.scale = scale;
            return;
        }
        if (shapeChanged) {
            const BodyShape s = ShapeIn(c, c.transform());
            scene.SetShapes(c.body_, std::span<const BodyShape>(&s, 1));
        }
        if (a.trigger != c.isTrigger) scene.SetTrigger(c.body_, c.isTrigger);
        if (a.layer != c.gameObject().layer) scene.SetLayer(c.body_, c.gameObject().layer);
        if (!SameMaterial(a.material, MaterialOf(c))) scene.SetMaterial(c.body_, MaterialOf(c));
        RecordApplied(c);
    }

    // Colliders are checked first, because that can mark bodies dirty for the loop after it.
    // Without `settings`, moved transforms, rigid body switches and shapes already marked dirty
    // still go through, but an edited collider size or layer waits for the next full sync.
    void Sync(bool settings) {
        if (settings) {
            for (size_t i = 0; i < colliders.size(); ++i) CheckSettings(*colliders[i]);
        }
        for (Rigidbody* rb : bodies) {
            // Bodies are few and their switches (kinematic, gravity) decide what a push or a query meets.
            ApplyBodySettings(*rb, false);
            if (settings) {
                // Solid children that moved inside the body reshape it.
                for (Collider* c : rb->colliders_) {
                    // A collider on the body's own object cannot move relative to it.
                    if (&c->transform() == &rb->transform()) continue;
                    if (c->seenVersion_ != c->transform().Version()) {
                        c->seenVersion_ = c->transform().Version();
                        rb->shapesDirty_ = true;
                    }
                }
            }
            if (rb->shapesDirty_) RebuildShapes(*rb);
            Transform& t = rb->transform();
            // WriteBack records the version it leaves behind, so a different one means that
            // something else moved the transform, and the body must be placed there.
            if (t.Version() != rb->seenVersion_) {
                scene.SetPose(rb->body_, WorldPose(t));
                rb->seenVersion_ = t.Version();
            }
        }
        // Only colliders with their own body are placed here; solid parts travel with their rigid
        // body.
        for (Collider* c : colliders) {
            if (!c->body_.Valid()) continue;
            const Transform& t = *c->tf_;
            if (t.Version() == c->seenVersion_) continue;
            c->seenVersion_ = t.Version();
            scene.SetPose(c->body_, WorldPose(t));
        }
    }

    void WriteBack() {
        for (Rigidbody* rb : bodies) {
            Transform& t = rb->transform();
            const Pose p = scene.GetPose(rb->body_);
            // A body at rest leaves its transform untouched. The comparison is with the transform
            // and not with the previous step, so slow movement adds up until it passes the limit
            // and is written.
            if (!Near(p, WorldPose(t))) t.SetPositionAndRotation(p.position, p.rotation);
            // Must be read after the write. Otherwise the next Sync would take the simulation's
            // own movement for a move by hand and place the body again.
            rb->seenVersion_ = t.Version();
            // Solid children moved with the body; that is not a reshaping.
            for (Collider* c : rb->colliders_) c->seenVersion_ = c->transform().Version();
        }
    }

    std::optional<RaycastHit> Convert(const std::optional<BodyHit>& h) const {
        if (!h) return std::nullopt;
        Collider* c = ColliderFrom(scene.ShapeUserData(h->body, h->shapeIndex));
        // A hit whose collider no longer resolves is reported as no hit.
        if (!c) return std::nullopt;
        return RaycastHit{h->point, h->normal, h->distance, c};
    }

    // Tells the components of a collider's object, and of its rigid body's object when that is another.
    template <class Fn>
    void Tell(Collider& self, const char* step, Fn&& fn) {
        // The targets are gathered as references before the first call, since a listener may add
        // or destroy components while the list is being walked.
        std::vector<Ref<Component>> targets;
        for (const auto& c : self.gameObject().components()) targets.emplace_back(c.get());
        if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
            for (const auto& c : rb->gameObject().components()) targets.emplace_back(c.get());
        for (const Ref<Component>& r : targets) {
            Component* c = r.Get();
            // Tested just before each call, so a component that an earlier listener destroyed or
            // disabled is not told.
            if (!c || !c->isActiveAndEnabled()) continue;
            world.Guarded(*c, step, [&] { fn(*c); });
        }
    }

    void Dispatch() {
        // Copies: a listener may add or remove colliders, which changes the scene under the lists.
        const std::vector<TriggerEvent> triggers = scene.TriggerEvents();
        const std::vector<CollisionEvent> collisions = scene.CollisionEvents();
        for (const TriggerEvent& e : triggers) {
            Ref<Collider> a = ColliderFrom(ShapeData(e.contact.trigger, e.contact.triggerShape));
            Ref<Collider> b = ColliderFrom(ShapeData(e.contact.other, e.contact.otherShape));
            if (!a || !b) continue;
            auto send = [&](Collider& self, Collider& other) {
                // A listener may destroy the other collider, so each callback checks this
                // reference before it hands the collider on.
                Ref<Collider> keep(other);
                switch (e.phase) {
                    case ContactPhase::Enter:
                        Tell(self, "OnTriggerEnter", [&](Component& c) {
                            if (keep) c.OnTriggerEnter(*keep);
                        });
                        break;
                    case ContactPhase::Stay:
                        Tell(self, "OnTriggerStay", [&](Component& c) {
                            if (keep) c.OnTriggerStay(*keep);
                        });
                        break;
                    case ContactPhase::Exit:
                        Tell(self, "OnTriggerExit", [&](Component& c) {
                            if (keep) c.OnTriggerExit(*keep);
                        });
                        break;
                }
            };
            send(*a, *b);
            // Both sides are told, each with the other as argument. The first round may have
            // destroyed either one, hence the second check.
            if (a && b) send(*b, *a);
        }
        for (const CollisionEvent& e : collisions) {
            Ref<Collider> a = ColliderFrom(ShapeData(e.a, e.shapeA));
            Ref<Collider> b = ColliderFrom(ShapeData(e.b, e.shapeB));
            if (!a || !b) continue;
            // Each side receives the other collider, with normal and velocity seen from its own
            // side. If a moves at 3 along x and b rests, a is told 3 and b is told -3; the normal
            // changes sign likewise.
            Collision forA{b.Get(), b->attachedRigidbody(), {e.point, e.normal}, e.relativeVelocity};
            Tell(*a, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forA); });
            if (!a || !b) continue;
            Collision forB{a.Get(), a->attachedRigidbody(), {e.point, -e.normal}, -e.relativeVelocity};
            Tell(*b, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forB); });
        }
    }

    // An earlier listener in the same dispatch may have removed the body, so its existence is
    // checked before the shape is read.
    uint64_t ShapeData(BodyId body, int shape) const {
        return scene.Exists(body) ? scene.ShapeUserData(body, shape) : 0;
    }
};

PhysicsWorld::PhysicsWorld(World& world) : WorldSystem(world), impl_(std::make_unique<Impl>(world)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
    return impl_->scene.gravity;
}
void PhysicsWorld::SetGravity(Vec3 g) {
    impl_->scene.gravity = g;
}
void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl_->scene.queriesHitTriggers = hit;
}
bool PhysicsWorld::QueriesHitTriggers() const {
    return impl_->scene.queriesHitTriggers;
}
// The scene stores which layers meet, the opposite of what is asked here, so both this setter and
// its getter negate.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    impl_->scene.SetLayersCollide(a, b, !ignore);
}
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !impl_->scene.LayersCollide(a, b);
}
// Changes made directly on the scene bypass the applied copies. Sync does not notice them and
// overwrites such a value only once the component's own value changes.
PhysicsScene& PhysicsWorld::scene() {
    return impl_->scene;
}

void PhysicsWorld::Add(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    // Must be set before Attach, which reads the version through tf_.
    c.tf_ = &c.transform();
    impl_->colliders.push_back(&c);
    impl_->Attach(c);
}

// A collider with its own body leaves the scene at once. A solid part stays in its body's compound
// until the next Sync rebuilds it.
void PhysicsWorld::Remove(Collider& c) {
    if (!c.registered_) return;
    impl_->Detach(c);
    std::erase(impl_->colliders, &c);
    c.registered_ = false;
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.registered_) return;
    rb.registered_ = true;
    impl_->bodies.push_back(&rb);
    BodyDesc d;
    d.kind = rb.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    d.pose = WorldPose(rb.transform());
    d.mass = rb.mass;
    d.userData = Pack(rb.Id());
    d.group = Pack(rb.Id());
    // The body starts without shapes; they arrive with RebuildShapes at the end.
    rb.body_ = impl_->scene.CreateBody(d);
    rb.seenVersion_ = rb.transform().Version();
    rb.colliders_.clear();
    impl_->ApplyBodySettings(rb, true);
    // Colliders below it that were static, or on a body further up, now belong to it.
    const std::vector<Collider*> all = impl_->colliders;
    // Asking FindBody again leaves colliders under a nested rigid body with that nearer one.
    // Detach also marks a former owner dirty, so it drops the shape at its next rebuild.
    for (Collider* c : all)
        if (c->transform().IsChildOf(rb.transform()) && impl_->FindBody(*c) == &rb) {
            impl_->Detach(*c);
            impl_->Attach(*c);
        }
    impl_->RebuildShapes(rb);
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    if (!rb.registered_) return;
    // Cleared before the colliders are attached again, so that FindBody climbs past this body.
    // They then join the next rigid body up or become static.
    rb.registered_ = false;
    std::erase(impl_->bodies, &rb);
    std::vector<Collider*> mine;
    for (Collider* c : impl_->colliders)
        if (c->attached_ == &rb) mine.push_back(c);
    // Detach reaches into the rigid body through attached_, so it has to run while that link still
    // stands; Attach follows once the scene body is gone.
    for (Collider* c : mine) impl_->Detach(*c);
    impl_->scene.DestroyBody(rb.body_);
    rb.body_ = {};
    rb.colliders_.clear();
    for (Collider* c : mine) impl_->Attach(*c);
    if (rb.transform().Interpolated()) rb.transform().SetInterpolated(false);
}

void PhysicsWorld::Sync(bool settings) {
    impl_->Sync(settings);
}

// WriteBack has to come before the second Sync: it moves the transforms of riding triggers along
// with their body, and that Sync then places them in the scene. Events wait in the scene until the
// Triggers phase, so no listener runs in the middle of these steps.
void PhysicsWorld::FixedStep(FixedPhase phase) {
    if (phase == FixedPhase::Simulate) {
        impl_->Sync(true);
        impl_->scene.Simulate(world().time().fixedDeltaTime);
        impl_->WriteBack();
        // Triggers that ride on a body follow it before their contacts are taken.
        impl_->Sync(false);
        impl_->scene.TakeContacts();
    } else if (phase == FixedPhase::Triggers) {
        impl_->Dispatch();
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                TriggerQuery triggers) {
    // The light sync is enough for moved objects. A collider whose size, layer or trigger flag was
    // edited is still seen with its old settings until the next fixed step.
    impl_->Sync(false);
    return impl_->Convert(impl_->scene.Raycast(origin, direction, maxDistance, layerMask, triggers));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                 TriggerQuery triggers) {
    impl_->Sync(false);
    std::vector<RaycastHit> out;
    // Keeps the scene's order, nearest first, and leaves out hits whose collider no longer
    // resolves.
    for (const BodyHit& h : impl_->scene.RaycastAll(origin, direction, maxDistance, layerMask, triggers))
        if (auto hit = impl_->Convert(h)) out.push_back(*hit);
    return out;
}

std::optional<RaycastHit> PhysicsWorld::Linecast(Vec3 from, Vec3 to, uint32_t layerMask, TriggerQuery triggers) {
    impl_->Sync(false);
    return impl_->Convert(impl_->scene.Linecast(from, to, layerMask, triggers));
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   uint32_t layerMask, TriggerQuery triggers) {
    impl_->Sync(false);
    return impl_->Convert(impl_->scene.SphereCast(origin, radius, direction, maxDistance, layerMask, triggers));
}

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                    float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
    impl_->Sync(false);
    return impl_->Convert(
        impl_->scene.CapsuleCast(point1, point2, radius, direction, maxDistance, layerMask, triggers));
}

int PhysicsWorld::OverlapSphere(Vec3 centre, float radius, std::span<Collider*> results, uint32_t layerMask,
                                TriggerQuery triggers) {
    impl_->Sync(false);
    if (impl_->overlapScratch.size() < results.size()) impl_->overlapScratch.resize(results.size());
    // The span is cut to the caller's size even when the scratch list is longer, so the loop below
    // cannot write past `results`.
    const int n = impl_->scene.OverlapSphere(centre, radius, std::span(impl_->overlapScratch.data(), results.size()),
                                             layerMask, triggers);
    int written = 0;
    for (int i = 0; i < n; ++i) {
        const auto& h = impl_->overlapScratch[static_cast<size_t>(i)];
        // Unresolved colliders leave no gap: of three hits with the second unresolved, entries 0
        // and 1 are filled and 2 is returned. Entries from the returned count on are left as they
        // were.
        if (Collider* c = ColliderFrom(impl_->scene.ShapeUserData(h.body, h.shapeIndex))) results[written++] = c;
    }
    return written;
}

}  // namespace engine
