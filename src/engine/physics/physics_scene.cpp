/*
 * Wraps a Bullet dynamics world behind generation-checked body ids. Settings live in a Body
 * record, from which the library's shapes and rigid body are built; changes that affect pairing
 * take the object out of the world, reconfigure it and put it back. A step first notes poses and
 * velocities, then simulates, and afterwards compares the present contacts with the previous ones
 * to make events. Rays, sweeps and overlaps go straight to the library and filter by layer mask
 * and trigger flag. The library's user pointer leads from each body's object back to its Body,
 * which therefore has to stay at one address.
 */
#include "engine/physics/physics_scene.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

// Casts are finite in the library; a longer one loses precision in single floats.
constexpr float kLongestCast = 10000.0f;
// A sweep that hits this close to its start (metres) began inside what it hit.
constexpr float kStartedInsideDistance = 1e-4f;
// Resting bodies fall asleep below these speeds (metres and radians per second). The library's own defaults
// (0.8 and 1) freeze slowly sliding props; lower costs a little more simulation near rest.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat FromBt(const btQuaternion& q) {
    // The glm constructor takes w first, while Bullet's takes it last.
    return Quat(q.w(), q.x(), q.y(), q.z());
}
btTransform ToBt(const Pose& p) {
    // Normalising takes out the drift of a rotation built up by many multiplications; glm turns a
    // zero quaternion into the identity here.
    return btTransform(ToBt(glm::normalize(p.rotation)), ToBt(p.position));
}
Pose FromBt(const btTransform& t) {
    return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

// The numeric value of the enumerator is its rank, so reordering the enumeration changes which
// rule wins between two materials.
int CombinePriority(MaterialCombine m) {
    return static_cast<int>(m);
}

// Tests a point given in the body's frame. The point is moved into the shape's frame, and the
// scale is applied to the dimensions rather than to the point, with the same rules as
// BuildGeometry so that both agree. A box of size 2 under scale 3 reaches 3 either way along that
// axis.
bool ShapeContainsPoint(const BodyShape& shape, Vec3 bodyPoint) {
    const Vec3 p = glm::inverse(shape.local.rotation) * (bodyPoint - shape.local.position);
    const Vec3 s = glm::abs(shape.scale);
    if (const auto* box = std::get_if<BoxShape>(&shape.geometry)) {
        const Vec3 half = box->size * s * 0.5f;
        return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y && std::abs(p.z) <= half.z;
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape.geometry)) {
        // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5
        // under (1, 2, 3) becomes 1.5.
        const float r = sphere->radius * std::max({s.x, s.y, s.z});
        return glm::dot(p, p) <= r * r;
    }
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape.geometry)) {
        const int axis = std::clamp(capsule->axis, 0, 2);
        const float r = capsule->radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        // Half the distance between the cap centres. Height 2 and radius 0.5 give 0.5; a height
        // below twice the radius gives 0, which leaves a sphere.
        const float half = std::max(0.0f, capsule->height * s[axis] * 0.5f - r);
        Vec3 q{0};  // nearest point of the axis segment
        q[axis] = std::clamp(p[axis], -half, half);
        const Vec3 d = p - q;
        return glm::dot(d, d) <= r * r;
    }
    return false;  // triangles enclose nothing
}

// One body's settings together with the library objects built from them. It is held by pointer in
// its slot, because the library object, the trigger list and the moving list all point at it.
struct Body {
    BodyId id;
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    int layer = 0;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    uint32_t constraints = 0;
    MaterialValues material;
    uint64_t userData = 0;
    uint64_t group = 0;
    std::vector<BodyShape> shapes;
    // Where the library's object sits in the body's frame. A lone shape placed off the body's origin is carried
    // this way rather than in a compound, whose contacts with a floor let go now and then, and the body turns
    // about the shape's centre.
    btTransform offset = btTransform::getIdentity();
    // Where the body stood before the latest step, or the pose it was last set to by SetPose.
    Pose previous;
    // Contacts are read after the solver has already changed the velocities, so the speed of
    // impact has to be noted beforehand.
    Vec3 velocityBeforeStep{0};

    // The library's objects; the children and mesh data live as long as the shape that holds them.
    std::vector<std::unique_ptr<btCollisionShape>> ownedShapes;
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshArrays;
    // The library points into the inner vectors. Growth of the outer one moves them but leaves
    // their buffers where they are; an inner vector must not be resized once its mesh is built.
    std::vector<std::vector<int>> meshIndices;
    std::vector<std::unique_ptr<btTriangleInfoMap>> edgeInfo;
    // Points into ownedShapes and is replaced together with it by BuildShapes.
    btCollisionShape* root = nullptr;
    std::unique_ptr<btRigidBody> object;

    [[nodiscard]] bool Compound() const { return root && root->isCompound(); }
    // For a compound, the library's child index is the index into shapes. It is clamped because
    // the index may fall outside the list: with three shapes, -1 gives 0 and 7 gives 2. A lone
    // shape gives 0, which discards the triangle number of a lone mesh.
    [[nodiscard]] int ShapeIndexOf(int childIndex) const {
        return Compound() ? std::clamp(childIndex, 0, static_cast<int>(shapes.size()) - 1) : 0;
    }
    [[nodiscard]] bool Moves() const { return kind != BodyKind::Static; }
    [[nodiscard]] btTransform ObjectPose(const Pose& p) const { return ToBt(p) * offset; }
    // Undoes ObjectPose. With an offset of 1 m up and no rotation, a body at height 2 has its
    // object at 3, and this leads from 3 back to 2.
    [[nodiscard]] Pose BodyPose(const btTransform& t) const { return FromBt(t * offset.inverse()); }
};

// Null for a library object without an owner, such as the probe of OverlapSphere, so callers check
// the result.
Body* BodyOf(const btCollisionObject* o) {
    return o ? static_cast<Body*>(o->getUserPointer()) : nullptr;
}

// Replaces Bullet's own rule, which multiplies the two frictions. The values come from the Body
// records, so the combine modes of both materials count.
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const Body* x = BodyOf(a);
    const Body* y = BodyOf(b);
    if (!x || !y) return 0.6f;
    return CombineMaterialValue(x->material.dynamicFriction, x->material.frictionCombine, y->material.dynamicFriction,
                                y->material.frictionCombine);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const Body* x = BodyOf(a);
    const Body* y = BodyOf(b);
    if (!x || !y) return 0;
    return CombineMaterialValue(x->material.bounciness, x->material.bounceCombine, y->material.bounciness,
                                y->material.bounceCombine);
}

// Contacts with triangles get their normals mended at edges inside the surface (see the edge info above).
bool MendEdgeContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                     const btCollisionObjectWrapper* w1, int partId1, int index1) {
    // Reached for bodies that Configure has flagged as having triangles. The triangle's side is
    // passed first, with its own part and triangle index, whichever order the library reported the
    // two in.
    if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w1, w0, partId1, index1);
    else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(cp, w0, w1, partId0, index0);
    return true;
}

// Which pairs the simulation keeps: the layer matrix, and never a pair in which nothing can move, which is
// what keeps a town of static props cheap. Triggers take no part: their contacts are tested on their own.
struct PairFilter : btOverlapFilterCallback {
    // Points at the matrix of the scene that owns this filter, so a changed rule is seen without
    // copying it over.
    const std::array<uint32_t, 32>* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Body* a = BodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Body* b = BodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return true;
        if (a->trigger || b->trigger) return false;
        // Group 0 means no group; without that test, ungrouped bodies would all ignore one
        // another.
        if (a->group != 0 && a->group == b->group) return false;
        if (a->kind != BodyKind::Dynamic && b->kind != BodyKind::Dynamic) return false;
        // The order of the two bodies does not matter because SetLayersCollide keeps the matrix
        // symmetric. Layers are clamped to 0 to 31 when stored, which keeps both the index and the
        // shift in range.
        return ((*matrix)[a->layer] >> b->layer) & 1u;
    }
};

// Queries go by the caller's mask and the trigger rule; the layer matrix and the groups play no
// part in them.
bool QuerySees(const Body* b, uint32_t layerMask, bool hitTriggers) {
    if (!b) return false;
    if (!((layerMask >> b->layer) & 1u)) return false;
    return hitTriggers || !b->trigger;
}

}  // namespace

float CombineMaterialValue(float a, MaterialCombine modeA, float b, MaterialCombine modeB) {
    // When the ranks are equal the modes are the same, so swapping the two sides gives the same
    // result. For 0.2 and 0.6, Average gives 0.4 and Multiply gives 0.12.
    const MaterialCombine mode = CombinePriority(modeA) >= CombinePriority(modeB) ? modeA : modeB;
    switch (mode) {
        case MaterialCombine::Average:
            return (a + b) * 0.5f;
        case MaterialCombine::Minimum:
            return std::min(a, b);
        case MaterialCombine::Multiply:
            return a * b;
        case MaterialCombine::Maximum:
            return std::max(a, b);
    }
    // Reached only by a value outside the four enumerators.
    return (a + b) * 0.5f;
}

struct PhysicsScene::Impl {
    // The order of these members matters: the world takes the addresses of those before it and,
    // being destroyed in reverse order, goes before them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    std::array<uint32_t, 32> matrix;

    struct Slot {
        // Counts the uses of the slot. An id carries the number it was made with, so an id from an
        // earlier occupant no longer matches.
        uint32_t generation = 1;
        std::unique_ptr<Body> body;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    size_t count = 0;
    std::vector<Body*> triggers;  // in creation order, so events come in a stable order
    // Kinematic and dynamic bodies, whose pose and velocity Simulate notes before a step.
    std::vector<Body*> moving;

    using ShapeKey = std::pair<BodyId, int>;
    using PairKey = std::pair<ShapeKey, ShapeKey>;
    // The overlaps found at the last look. The next look compares against them to tell Enter, Stay
    // and Exit apart.
    std::map<PairKey, TriggerContact> triggerContacts;
    // Pairs of solid shapes that touched at the last look, so that a lasting contact is reported
    // once.
    std::set<PairKey> touching;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<CollisionEvent> collisionEvents;
    mutable std::vector<float> overlapDistances;  // scratch of the sphere overlap, kept to allocate only once

    Impl() {
        // To begin with, every layer meets every other.
        matrix.fill(0xFFFFFFFFu);
        filter.matrix = &matrix;
        // The library keeps these addresses, so an Impl must not move after construction; the
        // scene holds it by pointer.
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Only moving bodies get their bounds refreshed each step; a placed static body refreshes its own.
        world.setForceUpdateAllAabbs(false);
        // These hooks are global to the library and shared by all scenes in the process. The
        // functions take what they need from the bodies handed to them, so setting them again for
        // another scene changes nothing.
        gCalculateCombinedFrictionCallback = CombinedFriction;
        gCalculateCombinedRestitutionCallback = CombinedRestitution;
        gContactAddedCallback = MendEdgeContact;
    }

    ~Impl() {
        // The slots are destroyed before the world because they are declared after it. Objects are
        // taken out first, so that the world is not left with pointers to freed bodies.
        for (Slot& s : slots)
            if (s.body) world.removeRigidBody(s.body->object.get());
    }

    // Resolves an id or throws. A wrong index, an old generation and an emptied slot are treated
    // alike, so methods that must tolerate a stale id ask Exists first.
    Body& Get(BodyId id) const {
        if (id.index < slots.size() && slots[id.index].generation == id.generation && slots[id.index].body)
            return *slots[id.index].body;
        throw std::invalid_argument(fmt::format("no physics body {}:{}", id.index, id.generation));
    }

    // Builds the library shape for one entry and stores it in the body's ownedShapes; the returned
    // pointer is borrowed from there. Tiny lower bounds keep a zero size or scale from producing a
    // degenerate box, sphere or capsule.
    btCollisionShape* BuildGeometry(Body& b, const BodyShape& s) {
        const Vec3 scale = glm::abs(s.scale);
        std::unique_ptr<btCollisionShape> shape;
        if (const auto* box = std::get_if<BoxShape>(&s.geometry)) {
            // Bullet takes half the edge lengths, so an edge of 2 under scale 1 is passed as 1.
            shape = std::make_unique<btBoxShape>(ToBt(glm::max(box->size * scale * 0.5f, Vec3(1e-4f))));
        } else if (const auto* sphere = std::get_if<SphereShape>(&s.geometry)) {
            shape = std::make_unique<btSphereShape>(
                std::max(1e-4f, sphere->radius * std::max({scale.x, scale.y, scale.z})));
        } else if (const auto* capsule = std::get_if<CapsuleShape>(&s.geometry)) {
            const int axis = std::clamp(capsule->axis, 0, 2);
            const float r = std::max(1e-4f, capsule->radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
            // Bullet's capsule length leaves out the caps: height 2 and radius 0.5 leave a
            // cylinder of 1. A capsule shorter than its two caps becomes a sphere of radius r.
            const float cylinder = std::max(0.0f, capsule->height * scale[axis] - 2 * r);
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1)
                shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else
                shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        } else {
            const auto& mesh = std::get<TriangleMeshShape>(s.geometry);
            // A mesh with nothing to hit still yields a shape, so the body exists and keeps its
            // place in the shape list.
            if (!mesh.vertices || !mesh.indices || mesh.indices->size() < 3 || mesh.vertices->empty()) {
                shape = std::make_unique<btEmptyShape>();
            } else {
                // The library reads the vertices in place; indices are kept as the ints it expects.
                auto& indices = b.meshIndices.emplace_back(mesh.indices->begin(),
                                                           mesh.indices->begin() + mesh.indices->size() / 3 * 3);
                // The copied indices cover whole triangles: 8 of them are cut to 6, which makes
                // two triangles.
                btIndexedMesh part;
                part.m_numTriangles = static_cast<int>(indices.size() / 3);
                part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
                part.m_triangleIndexStride = 3 * sizeof(int);
                part.m_numVertices = static_cast<int>(mesh.vertices->size());
                part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices->data());
                part.m_vertexStride = sizeof(Vec3);
                part.m_indexType = PHY_INTEGER;
                part.m_vertexType = PHY_FLOAT;
                auto array = std::make_unique<btTriangleIndexVertexArray>();
                array->addIndexedMesh(part, PHY_INTEGER);
                auto bvh = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
                // Which triangle edges are inside the surface, so that a body sliding over them is not kicked
                // up by a contact with an edge it should never touch.
                auto& info = b.edgeInfo.emplace_back(std::make_unique<btTriangleInfoMap>());
                // Has to run on the unscaled mesh shape, which keeps a pointer to the map; the map
                // is therefore owned by the body.
                btGenerateInternalEdgeInfo(bvh.get(), info.get());
                b.meshArrays.push_back(std::move(array));
                if (scale != Vec3(1)) {
                    // The scaled shape is a thin wrapper that refers to the unscaled one, so both
                    // are kept in ownedShapes.
                    auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), ToBt(scale));
                    b.ownedShapes.push_back(std::move(bvh));
                    shape = std::move(scaled);
                } else {
                    shape = std::move(bvh);
                }
            }
        }
        btCollisionShape* raw = shape.get();
        b.ownedShapes.push_back(std::move(shape));
        return raw;
    }

    // Rebuilds the library shapes from the shape list and picks the root: an empty shape for none,
    // the shape itself for one, a compound for several. The old shapes are freed at once, so the
    // library object must be out of the world, and Configure has to follow to point it at the new
    // root.
    void BuildShapes(Body& b) {
        b.ownedShapes.clear();
        b.meshArrays.clear();
        b.meshIndices.clear();
        b.edgeInfo.clear();
        b.root = nullptr;
        b.offset = btTransform::getIdentity();
        if (b.shapes.empty()) {
            // A body with no collider yet: it falls and can be pushed, but touches nothing.
            auto empty = std::make_unique<btEmptyShape>();
            b.root = empty.get();
            b.ownedShapes.push_back(std::move(empty));
            return;
        }
        if (b.shapes.size() == 1) {
            b.root = BuildGeometry(b, b.shapes[0]);
            // The lone shape's local pose moves into the offset, so poses of the library object
            // need ObjectPose and BodyPose from here on.
            b.offset = ToBt(b.shapes[0].local);
            return;
        }
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.shapes.size()));
        // Children are added in list order, which is what lets ShapeIndexOf use a child index as a
        // shape index.
        for (const BodyShape& s : b.shapes) compound->addChildShape(ToBt(s.local), BuildGeometry(b, s));
        b.root = compound.get();
        b.ownedShapes.push_back(std::move(compound));
    }

    bool HasMesh(const Body& b) const {
        return std::any_of(b.shapes.begin(), b.shapes.end(),
                           [](const BodyShape& s) { return std::holds_alternative<TriangleMeshShape>(s.geometry); });
    }

    // Puts the body's settings into its library object. Called with the object out of the world, so that the
    // pair filter and the broadphase see the new kind, trigger flag and layer when it comes back.
    void Configure(Body& b) {
        btRigidBody& o = *b.object;
        o.setCollisionShape(b.root);
        // Changes the stored kind as well, so Kind reports Kinematic afterwards even though
        // Dynamic was asked for.
        if (b.kind == BodyKind::Dynamic && HasMesh(b)) {
            LogWarning("A physics body with triangles cannot be moved by the simulation; it is made kinematic");
            b.kind = BodyKind::Kinematic;
        }
        // Clears just the flags decided here and sets them anew, so a former kind or trigger state
        // does not linger while the library's other flags survive.
        int flags = o.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        if (HasMesh(b)) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (b.kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
        if (b.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o.setCollisionFlags(flags);

        if (b.kind == BodyKind::Dynamic) {
            btVector3 inertia(0, 0, 0);
            // Bullet takes a mass of 0 for an immovable body, so a dynamic one gets at least this
            // much.
            const float mass = std::max(b.mass, 1e-4f);
            b.root->calculateLocalInertia(mass, inertia);
            // A solid ball has 2/5 of its mass times the radius squared; a radius of 0.5 gives 0.1
            // times the mass.
            if (b.shapes.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of about half a metre
            o.setMassProps(mass, inertia);
            o.updateInertiaTensor();
            // Forced, because the plain setter is ignored on an object whose sleeping was
            // disabled, as it is while a body is kinematic.
            o.forceActivationState(ACTIVE_TAG);
            o.setDeactivationTime(0);
            // A small body falling fast would sink far into the floor in one step; sweep it when it moves
            // farther than half its size in a step.
            btVector3 lo, hi;
            b.root->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 extent = hi - lo;
            const float size = std::max(0.0f, std::min({extent.x(), extent.y(), extent.z()}));
            // For a body whose thinnest side is 0.2 m, sweeping starts above 0.1 m of motion in a
            // step, with a sphere of radius 0.08. A threshold of 0 turns sweeping off.
            o.setCcdMotionThreshold(b.shapes.empty() ? 0.0f : size * 0.5f);
            o.setCcdSweptSphereRadius(size * 0.4f);
        } else {
            o.setMassProps(0, btVector3(0, 0, 0));
            o.setLinearVelocity(btVector3(0, 0, 0));
            o.setAngularVelocity(btVector3(0, 0, 0));
            // A kinematic body is kept from sleeping because MovePose shifts it without waking it.
            o.forceActivationState(b.kind == BodyKind::Kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        }
        // Bullet multiplies motion by these factors axis by axis: 0 holds an axis still and 1
        // leaves it free.
        const auto freeze = [&](uint32_t bit) { return (b.constraints & bit) ? 0.0f : 1.0f; };
        o.setLinearFactor(btVector3(freeze(kFreezePositionX), freeze(kFreezePositionY), freeze(kFreezePositionZ)));
        o.setAngularFactor(btVector3(freeze(kFreezeRotationX), freeze(kFreezeRotationY), freeze(kFreezeRotationZ)));
        // Bullet's damping is the share of velocity lost in a second, while drag is a decay rate.
        // Drag 1 gives 1 - e^-1 = 0.632, so 0.368 of the speed is left after one second whatever
        // the step length; a negative drag is clamped to none.
        o.setDamping(std::clamp(1.0f - std::exp(-b.drag), 0.0f, 1.0f),
                     std::clamp(1.0f - std::exp(-b.angularDrag), 0.0f, 1.0f));
        // The pair's values come from the combine callbacks, which read the body's material; these
        // two keep the library object's own fields in agreement with it.
        o.setFriction(b.material.dynamicFriction);
        o.setRestitution(b.material.bounciness);
        o.setSleepingThresholds(kSleepLinear, kSleepAngular);
        int rigidFlags = o.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        // Simulate hands gravity to the world before each step, and the world passes it on to its
        // bodies; this flag is what keeps a weightless one out of that.
        if (!b.useGravity) rigidFlags |= BT_DISABLE_WORLD_GRAVITY;
        o.setFlags(rigidFlags);
        o.setGravity(b.useGravity ? world.getGravity() : btVector3(0, 0, 0));
    }

    // Expects a configured body, since the pair filter is asked as soon as the object enters. It
    // relists the body at the end because its kind or trigger flag may have changed.
    void AddToWorld(Body& b) {
        world.addRigidBody(b.object.get());
        if (!b.useGravity) b.object->setGravity(btVector3(0, 0, 0));
        Relist(b);
    }

    // Removes the body from both lists before adding it, so repeated calls leave no duplicates. A
    // moving trigger stands in both lists.
    void Relist(Body& b) {
        std::erase(triggers, &b);
        std::erase(moving, &b);
        if (b.trigger) {
            // Keep creation order: insert by slot age is not known, so by id.
            triggers.insert(std::upper_bound(triggers.begin(), triggers.end(), &b,
                                             [](const Body* x, const Body* y) { return x->id < y->id; }),
                            &b);
        }
        if (b.Moves()) moving.push_back(&b);
    }

    // Changes that the pair filter must see take the body out of the world and back.
    template <class F>
    void Rebuild(Body& b, F&& change) {
        // Read before the change, as Configure zeroes the velocity of a body that is not dynamic.
        // A kinematic body that becomes dynamic thus carries on with the speed it was being moved
        // at.
        const btVector3 velocity = b.object->getLinearVelocity();
        const btVector3 spin = b.object->getAngularVelocity();
        // Called while the old shape still exists, for the neighbours at the old bounds; the call
        // at the end reaches those at the new ones.
        WakeAround(b);
        // Removal drops the object's cached pairs, and adding it again makes the library ask the
        // filter afresh.
        world.removeRigidBody(b.object.get());
        change();
        Configure(b);
        if (b.kind == BodyKind::Dynamic) {
            b.object->setLinearVelocity(velocity);
            b.object->setAngularVelocity(spin);
        }
        AddToWorld(b);
        WakeAround(b);
    }

    // Resting bodies do not notice that their support moved or went; wake whatever shares this body's bounds.
    void WakeAround(Body& b) {
        btVector3 lo, hi;
        b.object->getCollisionShape()->getAabb(b.object->getWorldTransform(), lo, hi);
        struct Waker : btBroadphaseAabbCallback {
            bool process(const btBroadphaseProxy* proxy) override {
                auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
                if (auto* body = BodyOf(o); body && body->kind == BodyKind::Dynamic) o->activate(true);
                return true;
            }
        } waker;
        // Five centimetres on each side, so that bodies resting against the surface are reached
        // even if their bounds do not quite overlap.
        const btVector3 margin(0.05f, 0.05f, 0.05f);
        broadphase.aabbTest(lo - margin, hi + margin, waker);
    }

    void Refresh(Body& b) {
        // The world skips the bounds of inactive objects, so a moved static body would still be
        // found at its old place. An object outside the world has no handle and gets its bounds on
        // entering.
        if (b.object->getBroadphaseHandle()) world.updateSingleAabb(b.object.get());
    }

    ShapeKey KeyOf(const Body& b, int childIndex) const { return {b.id, b.ShapeIndexOf(childIndex)}; }

    // Puts the two sides in a fixed order, so a contact reported as (a, b) in one step and (b, a)
    // in the next has one key.
    static PairKey Ordered(ShapeKey a, ShapeKey b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

    // Tests each trigger against the world, gathers the overlapping shape pairs and compares them
    // with those of the last call. Exits are put out first, then entries and stays. Solid pairs
    // are left to TakeCollisions.
    void TakeTriggerContacts() {
        std::map<PairKey, TriggerContact> now;
        for (Body* t : triggers) {
            struct Collect : btCollisionWorld::ContactResultCallback {
                Impl* impl;
                Body* trigger;
                std::map<PairKey, TriggerContact>* out;
                bool needsCollision(btBroadphaseProxy* proxy) const override {
                    const Body* other = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
                    if (!other || other == trigger) return false;
                    // A trigger and another body that both stand still raise no events, as with
                    // solid pairs in which nothing can move.
                    if (!trigger->Moves() && !other->Moves()) return false;
                    if (trigger->group != 0 && trigger->group == other->group) return false;
                    return ((impl->matrix[trigger->layer] >> other->layer) & 1u) != 0;
                }
                btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                         const btCollisionObjectWrapper* w1, int, int index1) override {
                    // The library also reports shapes that are merely close; a positive distance
                    // is a gap and does not count as an overlap.
                    if (cp.getDistance() > 0) return 0;
                    const Body* a = BodyOf(w0->getCollisionObject());
                    const Body* b = BodyOf(w1->getCollisionObject());
                    if (!a || !b) return 0;
                    // The library may report the two sides in either order; after the swap, the
                    // first side of the contact is the trigger being tested.
                    if (b == trigger) {
                        std::swap(a, b);
                        std::swap(index0, index1);
                    }
                    const ShapeKey ka = impl->KeyOf(*a, index0);
                    const ShapeKey kb = impl->KeyOf(*b, index1);
                    // Several contact points, or two triggers that find each other in turn, yield
                    // the same key; the first entry stays and the rest are ignored.
                    out->try_emplace(Ordered(ka, kb), TriggerContact{a->id, ka.second, b->id, kb.second});
                    return 0;
                }
            } collect;
            collect.impl = this;
            collect.trigger = t;
            collect.out = &now;
            world.contactTest(t->object.get(), collect);
        }
        for (auto& [key, contact] : triggerContacts)
            if (!now.contains(key)) triggerEvents.push_back({contact, ContactPhase::Exit});
        for (auto& [key, contact] : now)
            triggerEvents.push_back(
                {contact, triggerContacts.contains(key) ? ContactPhase::Stay : ContactPhase::Enter});
        // Replaced only after both comparisons, which need the old set.
        triggerContacts = std::move(now);
    }

    // Reports solid shape pairs that have begun to touch since the last call. Lasting contacts are
    // remembered in touching but raise nothing more, and an ended one is dropped, so touching
    // again counts as new.
    void TakeCollisions() {
        std::set<PairKey> now;
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const Body* a = BodyOf(m->getBody0());
            const Body* b = BodyOf(m->getBody1());
            if (!a || !b || a->trigger || b->trigger) continue;
            const btManifoldPoint* touch = nullptr;
            // The library makes a manifold for neighbours before they meet, so a point without a
            // gap is required; the last such point supplies the event's position and normal.
            for (int p = 0; p < m->getNumContacts(); ++p)
                if (m->getContactPoint(p).getDistance() <= 0) touch = &m->getContactPoint(p);
            if (!touch) continue;
            const ShapeKey ka = KeyOf(*a, touch->m_index0);
            const ShapeKey kb = KeyOf(*b, touch->m_index1);
            const PairKey key = Ordered(ka, kb);
            // The insertion comes first on purpose: a continuing contact must be recorded for the
            // next call even though it raises no event now.
            if (!now.insert(key).second || touching.contains(key)) continue;
            // The velocity is that of the first body relative to the second before the step: a
            // ball falling at 5 m/s as the first body on a resting floor gives (0, -5, 0).
            collisionEvents.push_back({a->id, ka.second, b->id, kb.second, FromBt(touch->getPositionWorldOnB()),
                                       FromBt(touch->m_normalWorldOnB), a->velocityBeforeStep - b->velocityBeforeStep});
        }
        touching = std::move(now);
    }

    std::optional<BodyHit> Sweep(const btConvexShape& shape, const Pose& start, Vec3 direction, float maxDistance,
                                 uint32_t layerMask, bool hitTriggers);

    // Drops remembered contacts that name this body, so no Exit event later refers to an id that
    // is gone.
    void Forget(BodyId id) {
        std::erase_if(triggerContacts,
                      [&](const auto& e) { return e.first.first.first == id || e.first.second.first == id; });
        std::erase_if(touching, [&](const PairKey& k) { return k.first.first == id || k.second.first == id; });
    }
};

PhysicsScene::PhysicsScene() : impl_(std::make_unique<Impl>()) {}
PhysicsScene::~PhysicsScene() = default;

BodyId PhysicsScene::CreateBody(const BodyDesc& desc) {
    uint32_t index;
    if (!impl_->freeSlots.empty()) {
        index = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(impl_->slots.size());
        impl_->slots.emplace_back();
    }
    auto body = std::make_unique<Body>();
    // The reference stays valid when the pointer moves into the slot further down, since the Body
    // itself does not move.
    Body& b = *body;
    b.id = {index, impl_->slots[index].generation};
    b.kind = desc.kind;
    b.trigger = desc.trigger;
    b.layer = std::clamp(desc.layer, 0, 31);
    b.mass = desc.mass;
    b.drag = desc.drag;
    b.angularDrag = desc.angularDrag;
    b.useGravity = desc.useGravity;
    b.constraints = desc.constraints;
    b.material = desc.material;
    b.userData = desc.userData;
    b.group = desc.group;
    b.shapes = desc.shapes;
    b.previous = desc.pose;
    impl_->BuildShapes(b);
    // The mass of 0 is a placeholder that Configure replaces. There is no motion state, so poses
    // are read and written directly on the object.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.root);
    b.object = std::make_unique<btRigidBody>(info);
    b.object->setUserPointer(&b);
    b.object->setWorldTransform(b.ObjectPose(desc.pose));
    // A kinematic velocity is derived from the difference between the two transforms; starting
    // them equal means starting at rest.
    b.object->setInterpolationWorldTransform(b.ObjectPose(desc.pose));
    // Must precede AddToWorld, where the pair filter and the world's gravity handling look at the
    // body's settings.
    impl_->Configure(b);
    impl_->slots[index].body = std::move(body);
    impl_->AddToWorld(b);
    ++impl_->count;
    return b.id;
}

// A stale id is ignored, so destroying twice does no harm. Neighbours are woken while the body
// still has bounds; otherwise things resting on it would hang in the air asleep.
void PhysicsScene::DestroyBody(BodyId id) {
    if (!Exists(id)) return;
    Body& b = impl_->Get(id);
    impl_->WakeAround(b);
    impl_->world.removeRigidBody(b.object.get());
    std::erase(impl_->triggers, &b);
    std::erase(impl_->moving, &b);
    impl_->Forget(id);
    Impl::Slot& slot = impl_->slots[id.index];
    slot.body.reset();
    // Makes the ids given out for this slot stale. After 4294967295 the counter would become 0,
    // and it goes to 1 instead.
    if (++slot.generation == 0) slot.generation = 1;
    impl_->freeSlots.push_back(id.index);
    --impl_->count;
}

bool PhysicsScene::Exists(BodyId id) const {
    return id.index < impl_->slots.size() && impl_->slots[id.index].generation == id.generation &&
           impl_->slots[id.index].body != nullptr;
}

size_t PhysicsScene::BodyCount() const {
    return impl_->count;
}

// Jumps to a pose. Current, interpolated and previous poses are all set, so neither a kinematic
// velocity nor a blend from the old place results. For a static body, neighbours are woken at both
// the old and the new place.
void PhysicsScene::SetPose(BodyId id, const Pose& pose) {
    Body& b = impl_->Get(id);
    if (b.kind == BodyKind::Static) impl_->WakeAround(b);
    const btTransform t = b.ObjectPose(pose);
    b.object->setWorldTransform(t);
    b.object->setInterpolationWorldTransform(t);
    b.previous = pose;
    if (b.kind == BodyKind::Dynamic) b.object->activate(true);
    impl_->Refresh(b);
    if (b.kind == BodyKind::Static) impl_->WakeAround(b);
}

Pose PhysicsScene::GetPose(BodyId id) const {
    const Body& b = impl_->Get(id);
    return b.BodyPose(b.object->getWorldTransform());
}

Pose PhysicsScene::PreviousPose(BodyId id) const {
    return impl_->Get(id).previous;
}

void PhysicsScene::MovePose(BodyId id, const Pose& pose) {
    Body& b = impl_->Get(id);
    // Only a kinematic body is carried along by the step; the other kinds jump there through
    // SetPose.
    if (b.kind != BodyKind::Kinematic) {
        SetPose(id, pose);
        return;
    }
    // The step derives the body's velocity from where it was at the last step to here.
    b.object->setWorldTransform(b.ObjectPose(pose));
    impl_->Refresh(b);
}

void PhysicsScene::SetShapes(BodyId id, std::span<const BodyShape> shapes) {
    Body& b = impl_->Get(id);
    impl_->Rebuild(b, [&] {
        // Both poses are read through the old offset and written back through the new one. If a
        // lone shape 1 m up is replaced by one at the origin, the library object drops 1 m while
        // the body stays where it is.
        const Pose pose = b.BodyPose(b.object->getWorldTransform());
        const Pose before = b.BodyPose(b.object->getInterpolationWorldTransform());
        b.shapes.assign(shapes.begin(), shapes.end());
        impl_->BuildShapes(b);
        b.object->setWorldTransform(b.ObjectPose(pose));
        b.object->setInterpolationWorldTransform(b.ObjectPose(before));
    });
}

void PhysicsScene::SetKind(BodyId id, BodyKind kind) {
    Body& b = impl_->Get(id);
    if (b.kind == kind) return;
    impl_->Rebuild(b, [&] {
        b.kind = kind;
        // Without this, a body turned kinematic could derive a velocity from an outdated
        // transform.
        b.object->setInterpolationWorldTransform(b.object->getWorldTransform());
    });
}

BodyKind PhysicsScene::Kind(BodyId id) const {
    return impl_->Get(id).kind;
}

void PhysicsScene::SetTrigger(BodyId id, bool trigger) {
    Body& b = impl_->Get(id);
    if (b.trigger == trigger) return;
    impl_->Rebuild(b, [&] { b.trigger = trigger; });
}

bool PhysicsScene::IsTrigger(BodyId id) const {
    return impl_->Get(id).trigger;
}

void PhysicsScene::SetMaterial(BodyId id, const MaterialValues& material) {
    Body& b = impl_->Get(id);
    // The pair filter does not look at the material, so the body can stay in the world.
    b.material = material;
    b.object->setFriction(material.dynamicFriction);
    b.object->setRestitution(material.bounciness);
}

const MaterialValues& PhysicsScene::Material(BodyId id) const {
    return impl_->Get(id).material;
}

void PhysicsScene::SetLayer(BodyId id, int layer) {
    Body& b = impl_->Get(id);
    // Clamped before the comparison, so asking for layer 40 on a body already in 31 causes no
    // rebuild.
    layer = std::clamp(layer, 0, 31);
    if (b.layer == layer) return;
    impl_->Rebuild(b, [&] { b.layer = layer; });
}

void PhysicsScene::SetGroup(BodyId id, uint64_t group) {
    Body& b = impl_->Get(id);
    if (b.group == group) return;
    impl_->Rebuild(b, [&] { b.group = group; });
}

int PhysicsScene::Layer(BodyId id) const {
    return impl_->Get(id).layer;
}
uint64_t PhysicsScene::UserData(BodyId id) const {
    return impl_->Get(id).userData;
}

uint64_t PhysicsScene::ShapeUserData(BodyId id, int shapeIndex) const {
    const Body& b = impl_->Get(id);
    // A shape index out of range gives 0, whereas an unknown body throws.
    if (shapeIndex < 0 || shapeIndex >= static_cast<int>(b.shapes.size())) return 0;
    return b.shapes[shapeIndex].userData;
}

void PhysicsScene::SetMass(BodyId id, float kilograms) {
    Body& b = impl_->Get(id);
    // The value is kept as given, and Mass returns it so, while the library object gets at least
    // 1e-4. For other kinds it waits here until the body becomes dynamic and Configure applies it.
    b.mass = kilograms;
    if (b.kind == BodyKind::Dynamic) {
        btVector3 inertia(0, 0, 0);
        const float mass = std::max(kilograms, 1e-4f);
        b.root->calculateLocalInertia(mass, inertia);
        if (b.shapes.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        b.object->setMassProps(mass, inertia);
        b.object->updateInertiaTensor();
    }
}

float PhysicsScene::Mass(BodyId id) const {
    return impl_->Get(id).mass;
}

void PhysicsScene::SetDrag(BodyId id, float drag, float angularDrag) {
    Body& b = impl_->Get(id);
    b.drag = drag;
    b.angularDrag = angularDrag;
    // The same conversion as in Configure; the two must stay alike or a rebuild would change the
    // damping. A drag of 0.05 gives about 0.049.
    b.object->setDamping(std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f),
                         std::clamp(1.0f - std::exp(-angularDrag), 0.0f, 1.0f));
}

void PhysicsScene::SetUseGravity(BodyId id, bool useGravity) {
    Body& b = impl_->Get(id);
    b.useGravity = useGravity;
    int flags = b.object->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!useGravity) flags |= BT_DISABLE_WORLD_GRAVITY;
    b.object->setFlags(flags);
    b.object->setGravity(useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    // A body at rest would otherwise sleep on and not react to the change.
    if (b.kind == BodyKind::Dynamic) b.object->activate(true);
}

void PhysicsScene::SetConstraints(BodyId id, uint32_t constraints) {
    Body& b = impl_->Get(id);
    b.constraints = constraints;
    const auto freeze = [&](uint32_t bit) { return (constraints & bit) ? 0.0f : 1.0f; };
    b.object->setLinearFactor(btVector3(freeze(kFreezePositionX), freeze(kFreezePositionY), freeze(kFreezePositionZ)));
    b.object->setAngularFactor(btVector3(freeze(kFreezeRotationX), freeze(kFreezeRotationY), freeze(kFreezeRotationZ)));
}

Vec3 PhysicsScene::Velocity(BodyId id) const {
    return FromBt(impl_->Get(id).object->getLinearVelocity());
}

void PhysicsScene::SetVelocity(BodyId id, Vec3 v) {
    Body& b = impl_->Get(id);
    if (b.kind != BodyKind::Dynamic) return;
    // The factor removes the frozen axes: with x frozen, (3, 1, 0) becomes (0, 1, 0).
    b.object->setLinearVelocity(ToBt(v) * b.object->getLinearFactor());
    b.object->activate(true);
}

Vec3 PhysicsScene::AngularVelocity(BodyId id) const {
    return FromBt(impl_->Get(id).object->getAngularVelocity());
}

void PhysicsScene::SetAngularVelocity(BodyId id, Vec3 w) {
    Body& b = impl_->Get(id);
    if (b.kind != BodyKind::Dynamic) return;
    b.object->setAngularVelocity(ToBt(w) * b.object->getAngularFactor());
    b.object->activate(true);
}

// Force and Acceleration add up in the library until the next step uses them; Impulse and
// VelocityChange alter the velocity at once. Bodies that are not dynamic ignore the call.
void PhysicsScene::AddForce(BodyId id, Vec3 force, ForceMode mode) {
    Body& b = impl_->Get(id);
    if (b.kind != BodyKind::Dynamic) return;
    btRigidBody& o = *b.object;
    switch (mode) {
        case ForceMode::Force:
            o.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Dividing by the inverse mass multiplies by the mass: 3 m/s² on a 2 kg body is
            // applied as 6 N.
            o.applyCentralForce(ToBt(force) / o.getInvMass());
            break;
        case ForceMode::Impulse:
            o.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            o.setLinearVelocity(o.getLinearVelocity() + ToBt(force) * o.getLinearFactor());
            break;
    }
    o.activate(true);
}

void PhysicsScene::AddTorque(BodyId id, Vec3 torque, ForceMode mode) {
    Body& b = impl_->Get(id);
    if (b.kind != BodyKind::Dynamic) return;
    btRigidBody& o = *b.object;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            o.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Inverting the inverse tensor gives the inertia in world axes, and that times the
            // wanted angular acceleration is the torque.
            o.applyTorque(o.getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            o.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            o.setAngularVelocity(o.getAngularVelocity() + t * o.getAngularFactor());
            break;
    }
    o.activate(true);
}

void PhysicsScene::WakeUp(BodyId id) {
    Body& b = impl_->Get(id);
    if (b.kind == BodyKind::Dynamic) b.object->activate(true);
}

bool PhysicsScene::IsSleeping(BodyId id) const {
    const Body& b = impl_->Get(id);
    // Configure puts static bodies into the sleeping state too, so the kind is checked to report
    // dynamic ones only.
    return b.kind == BodyKind::Dynamic && b.object->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsScene::SetLayersCollide(int a, int b, bool collide) {
    a = std::clamp(a, 0, 31);
    b = std::clamp(b, 0, 31);
    if (LayersCollide(a, b) == collide) return;
    // Sets one direction of the rule. Called both ways, it keeps the matrix symmetric: for layers
    // 3 and 5 it changes bit 5 of row 3 and bit 3 of row 5.
    auto set = [&](int x, int y) {
        if (collide)
            impl_->matrix[x] |= 1u << y;
        else
            impl_->matrix[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Pairs already made must be made again under the new rule.
    std::vector<Body*> affected;
    for (Impl::Slot& s : impl_->slots)
        if (s.body && (s.body->layer == a || s.body->layer == b)) affected.push_back(s.body.get());
    // An empty change is enough, as leaving and re-entering the world is what renews the pairs.
    for (Body* body : affected) impl_->Rebuild(*body, [] {});
}

bool PhysicsScene::LayersCollide(int a, int b) const {
    return (impl_->matrix[std::clamp(a, 0, 31)] >> std::clamp(b, 0, 31)) & 1u;
}

void PhysicsScene::Step(float seconds) {
    Simulate(seconds);
    TakeContacts();
}

// Advances the world without reading contacts; TakeContacts does that afterwards. A time of zero
// or less clears the events and moves nothing.
void PhysicsScene::Simulate(float seconds) {
    impl_->triggerEvents.clear();
    impl_->collisionEvents.clear();
    if (seconds <= 0) return;
    // Passed on before each step because the field may have been changed, and because Bullet
    // stores gravity as a force, which has to follow a changed mass.
    impl_->world.setGravity(ToBt(gravity));
    for (Body* b : impl_->moving) {
        // MovePose has already written the target into a kinematic body's world transform, so its
        // pose at the last step is found in the interpolation transform. A dynamic body's world
        // transform is still its old pose.
        b->previous = b->BodyPose(b->kind == BodyKind::Kinematic ? b->object->getInterpolationWorldTransform()
                                                                 : b->object->getWorldTransform());
        b->velocityBeforeStep = FromBt(b->object->getLinearVelocity());
    }
    // With 0 substeps allowed, Bullet takes a single step of exactly the given length, without
    // collecting time or interpolating.
    impl_->world.stepSimulation(seconds, 0, seconds);
}

void PhysicsScene::TakeContacts() {
    // Cleared here as well, so a second call without a step between does not append to the first
    // call's events.
    impl_->triggerEvents.clear();
    impl_->collisionEvents.clear();
    impl_->TakeTriggerContacts();
    impl_->TakeCollisions();
}

const std::vector<TriggerEvent>& PhysicsScene::TriggerEvents() const {
    // The list is rewritten by the next Simulate or TakeContacts, so a caller that needs the
    // events longer copies them.
    return impl_->triggerEvents;
}
const std::vector<CollisionEvent>& PhysicsScene::CollisionEvents() const {
    return impl_->collisionEvents;
}

namespace {

// Receives the library's ray hits, keeping either the nearest one or, with all set, the nearest
// for each shape. The value returned from addSingleResult tells the library how far along the ray
// it still has to look.
struct RayCollector : btCollisionWorld::RayResultCallback {
    btVector3 from, to;
    uint32_t layerMask;
    bool hitTriggers;
    bool all;
    std::vector<BodyHit> hits;
    float length;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QuerySees(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask, hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const Body* b = BodyOf(r.m_collisionObject);
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        const int shapeIndex = b->ShapeIndexOf(child);
        // The start of the ray goes from world to object frame through this transform and on to
        // the body frame through the offset; that is the frame in which shapes are placed.
        const btTransform& t = r.m_collisionObject->getWorldTransform();
        // A ray that starts inside a solid does not see it, whatever the library found on its far side.
        if (!b->shapes.empty() && ShapeContainsPoint(b->shapes[shapeIndex], FromBt(b->offset * t.invXform(from))))
            return m_closestHitFraction;
        BodyHit hit;
        hit.body = b->id;
        hit.shapeIndex = shapeIndex;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        hit.normal =
            glm::normalize(FromBt(normalInWorldSpace ? r.m_hitNormalLocal : t.getBasis() * r.m_hitNormalLocal));
        // The library gives a fraction of the ray: 0.25 of a 40 m ray is 10 m.
        hit.distance = r.m_hitFraction * length;
        m_collisionObject = r.m_collisionObject;
        if (all) {
            // One hit a shape, the nearest: a ray passes through several triangles of one mesh.
            const auto same = std::find_if(hits.begin(), hits.end(), [&](const BodyHit& h) {
                return h.body == hit.body && h.shapeIndex == hit.shapeIndex;
            });
            if (same == hits.end()) {
                hits.push_back(hit);
            } else if (hit.distance < same->distance) {
                *same = hit;
            }
            // Returning the unchanged fraction keeps the whole length of the ray open, so farther
            // shapes are still reported.
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    uint32_t layerMask;
    bool hitTriggers;
    float length;
    std::optional<BodyHit> hit;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QuerySees(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask, hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Ignores the hit but leaves the fraction alone, so the sweep goes on to later obstacles.
        // A fraction of 0.00001 on a 5 m sweep is 0.00005 m and counts as started inside.
        if (r.m_hitFraction * length <= kStartedInsideDistance) return m_closestHitFraction;
        const Body* b = BodyOf(r.m_hitCollisionObject);
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        BodyHit h;
        h.body = b->id;
        h.shapeIndex = b->ShapeIndexOf(child);
        // Despite its name, the library gives this point in world space for a sweep, so it is not
        // transformed.
        h.point = FromBt(r.m_hitPointLocal);
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        h.normal = glm::normalize(FromBt(n));
        h.distance = r.m_hitFraction * length;
        hit = h;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

}  // namespace

std::optional<BodyHit> PhysicsScene::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                             TriggerQuery triggers) const {
    auto hits = CastRay(origin, direction, maxDistance, layerMask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<BodyHit> PhysicsScene::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                              TriggerQuery triggers) const {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, true);
}

// The direction may have any length other than zero; it is normalised, so distances come out in
// metres. Hits are sorted because the library does not visit objects in order of distance.
std::vector<BodyHit> PhysicsScene::CastRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                           TriggerQuery triggers, bool all) const {
    const float d = glm::length(direction);
    maxDistance = std::min(maxDistance, kLongestCast);
    // Written as a negated comparison so that a distance that is not a number is refused as well.
    if (d <= 0 || !(maxDistance > 0)) return {};
    RayCollector ray;
    ray.from = ToBt(origin);
    ray.to = ToBt(origin + direction / d * maxDistance);
    ray.layerMask = layerMask;
    ray.hitTriggers = SeesTriggers(triggers);
    ray.all = all;
    ray.length = maxDistance;
    impl_->world.rayTest(ray.from, ray.to, ray);
    std::sort(ray.hits.begin(), ray.hits.end(),
              [](const BodyHit& a, const BodyHit& b) { return a.distance < b.distance; });
    // A member is not moved out of a local by itself on return; the explicit move avoids copying
    // the list.
    return std::move(ray.hits);
}

std::optional<BodyHit> PhysicsScene::Linecast(Vec3 from, Vec3 to, uint32_t layerMask, TriggerQuery triggers) const {
    const Vec3 d = to - from;
    const float length = glm::length(d);
    // Equal ends leave no direction, and the division below would be by zero.
    if (length <= 0) return std::nullopt;
    return Raycast(from, d / length, length, layerMask, triggers);
}

std::optional<BodyHit> PhysicsScene::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                uint32_t layerMask, TriggerQuery triggers) const {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return impl_->Sweep(sphere, Pose{origin}, direction, maxDistance, layerMask, SeesTriggers(triggers));
}

std::optional<BodyHit> PhysicsScene::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                 float maxDistance, uint32_t layerMask, TriggerQuery triggers) const {
    const Vec3 axis = point2 - point1;
    const float length = glm::length(axis);
    // With the cap centres together there is no axis to turn to, and the capsule is a sphere
    // anyway.
    if (length < 1e-5f) return SphereCast(point1, radius, direction, maxDistance, layerMask, triggers);
    // The library's capsule lies along y; turn y onto the axis between the cap centres.
    const Quat turn = glm::rotation(kUp, axis / length);
    // The length between the cap centres is what Bullet expects: points 1 m apart with radius 0.5
    // make a capsule 2 m long overall.
    btCapsuleShape capsule(std::max(radius, 1e-4f), length);
    return impl_->Sweep(capsule, Pose{(point1 + point2) * 0.5f, turn}, direction, maxDistance, layerMask,
                        SeesTriggers(triggers));
}

std::optional<BodyHit> PhysicsScene::Impl::Sweep(const btConvexShape& shape, const Pose& start, Vec3 direction,
                                                 float maxDistance, uint32_t layerMask, bool hitTriggers) {
    const float d = glm::length(direction);
    maxDistance = std::min(maxDistance, kLongestCast);
    if (d <= 0 || !(maxDistance > 0)) return std::nullopt;
    SweepCollector sweep;
    sweep.layerMask = layerMask;
    sweep.hitTriggers = hitTriggers;
    sweep.length = maxDistance;
    const btTransform from = ToBt(start);
    // The end copies the start's rotation, so the shape slides along without turning.
    btTransform to = from;
    to.setOrigin(ToBt(start.position + direction / d * maxDistance));
    world.convexSweepTest(&shape, from, to, sweep);
    return sweep.hit;
}

// Fills the front of the caller's span and returns how many entries were written; the rest is left
// untouched. The distances live in scratch memory shared by the scene's calls, so two of these
// queries must not run at the same time on different threads.
int PhysicsScene::OverlapSphere(Vec3 centre, float radius, std::span<OverlapHit> results, uint32_t layerMask,
                                TriggerQuery triggers) const {
    if (results.empty()) return 0;
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    // Every overlapping shape is weighed, so that a full buffer holds the nearest ones, nearest first: how far
    // each shape's surface is from the centre (0 when the centre is inside it).
    if (impl_->overlapDistances.size() < results.size()) impl_->overlapDistances.resize(results.size());
    struct Collect : btCollisionWorld::ContactResultCallback {
        uint32_t layerMask;
        bool hitTriggers;
        float radius;
        const btCollisionObject* probe;
        std::span<OverlapHit> out;
        float* distances;
        int count = 0;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return QuerySees(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask,
                             hitTriggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            if (cp.getDistance() > 0) return 0;
            const bool probeFirst = w0->getCollisionObject() == probe;
            const Body* b = BodyOf(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject());
            if (!b) return 0;
            const OverlapHit hit{b->id, b->ShapeIndexOf(probeFirst ? index1 : index0)};
            // The contact distance is minus the depth of overlap: radius 2 and a depth of 0.5 put
            // the surface 1.5 from the centre. A depth beyond the radius gives 0.
            const float distance = std::max(0.0f, radius + static_cast<float>(cp.getDistance()));
            const int capacity = static_cast<int>(out.size());
            int at = 0;
            while (at < count && !(out[at].body == hit.body && out[at].shapeIndex == hit.shapeIndex)) ++at;
            // A shape already listed is updated only when nearer. With room for two holding 1.0
            // and 3.0, a new shape at 2.0 replaces the 3.0; another at 0.5 then replaces the 2.0
            // and slides ahead of the 1.0.
            if (at < count) {
                if (distance >= distances[at]) return 0;  // a triangle of a mesh already seen nearer
            } else if (count < capacity) {
                at = count++;
            } else if (distance < distances[count - 1]) {
                at = count - 1;  // the farthest kept gives way
            } else {
                return 0;
            }
            // Slide the hit towards the front until the one before it is no farther.
            while (at > 0 && distances[at - 1] > distance) {
                // Hits and distances shift together, since an entry's distance is found at the
                // same index.
                out[at] = out[at - 1];
                distances[at] = distances[at - 1];
                --at;
            }
            out[at] = hit;
            distances[at] = distance;
            return 0;
        }
    } collect;
    collect.layerMask = layerMask;
    collect.hitTriggers = SeesTriggers(triggers);
    collect.radius = std::max(radius, 1e-4f);
    collect.probe = &probe;
    collect.out = results;
    collect.distances = impl_->overlapDistances.data();
    impl_->world.contactTest(&probe, collect);
    return collect.count;
}

bool PhysicsScene::SeesTriggers(TriggerQuery q) const {
    // UseGlobal defers to the scene's queriesHitTriggers setting; a value other than the two named
    // leaves triggers out.
    return q == TriggerQuery::Collide || (q == TriggerQuery::UseGlobal && queriesHitTriggers);
}

}  // namespace engine
