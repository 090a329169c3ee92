#pragma once
// Plain values that pass in and out of the physics scene: poses, shapes, materials, hits and contacts.
// Nothing here knows the collision library that stands behind the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A body in a physics scene: a slot index and the generation of that slot, so a handle to a removed body is
/// recognised as stale instead of reaching whatever took its slot.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< 0 never names a live body

    [[nodiscard]] bool Valid() const { return generation != 0; }
    friend bool operator==(BodyId, BodyId) = default;
    friend auto operator<=>(BodyId, BodyId) = default;
};

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    friend bool operator==(const Pose&, const Pose&) = default;
};

struct BoxShape {
    Vec3 size{1};  ///< full edge lengths, metres
};
struct SphereShape {
    float radius = 0.5f;  ///< metres
};
/// A capsule along one local axis; `height` is the full length, caps included (at least twice the radius).
struct CapsuleShape {
    float radius = 0.5f;  ///< metres
    float height = 2.0f;  ///< metres
    int axis = 1;         ///< 0 x, 1 y, 2 z
};
/// Triangles for static geometry only. The vertices are shared by every body that uses the same mesh.
struct TriangleMeshShape {
    std::shared_ptr<const std::vector<Vec3>> vertices;
    std::shared_ptr<const std::vector<uint32_t>> indices;  ///< three a triangle
};
using ShapeGeometry = std::variant<BoxShape, SphereShape, CapsuleShape, TriangleMeshShape>;

/// How two materials' values are joined at a contact. When the two differ, the later in this list wins.
enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

struct MaterialValues {
    float dynamicFriction = 0.6f;  ///< 0 ice to 1 rubber; the simulation uses one friction for sliding and sticking
    float staticFriction = 0.6f;   ///< kept for the rules that read it; sliding friction decides contacts
    float bounciness = 0.0f;       ///< 0 dead to 1 keeps all speed
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;
};

/// Joins two materials' values by the rule of the stronger combine mode.
[[nodiscard]] float CombineMaterialValue(float a, MaterialCombine modeA, float b, MaterialCombine modeB);

/// One shape of a body, placed in the body's frame. A body with several shapes is a compound.
struct BodyShape {
    ShapeGeometry geometry;
    Pose local;             ///< relative to the body's pose
    Vec3 scale{1};          ///< lossy scale of the collider's object, applied to the geometry
    uint64_t userData = 0;  ///< whatever the owner needs to name this shape in hits
};

enum class BodyKind {
    Static,     ///< never moves by simulation; may be placed by hand
    Dynamic,    ///< moved by forces and contacts
    Kinematic,  ///< moved only by hand, pushes dynamic bodies aside
};

/// Lock flags for a dynamic body's movement, as bits.
enum BodyConstraint : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

struct BodyDesc {
    BodyKind kind = BodyKind::Static;
    Pose pose;
    std::vector<BodyShape> shapes;
    MaterialValues material;
    bool trigger = false;       ///< reports overlaps and pushes nothing
    int layer = 0;              ///< 0 to 31, see the scene's collision matrix
    float mass = 1.0f;          ///< kilograms, dynamic bodies only
    float drag = 0.0f;          ///< per second: velocity falls as e^(-drag t)
    float angularDrag = 0.05f;  ///< per second, as drag
    bool useGravity = true;
    uint32_t constraints = kFreezeNone;
    uint64_t userData = 0;  ///< whatever the owner needs to find its object again
    /// Bodies that share a non-zero group never meet: a body and the triggers that ride on it.
    uint64_t group = 0;
};

enum class ForceMode {
    Force,           ///< newtons, over one step
    Acceleration,    ///< metres per second squared, over one step, whatever the mass
    Impulse,         ///< newton seconds, at once
    VelocityChange,  ///< metres per second, at once, whatever the mass
};

/// Whether a query sees trigger bodies.
enum class TriggerQuery { UseGlobal, Ignore, Collide };

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct BodyHit {
    BodyId body;
    int shapeIndex = 0;  ///< which of the body's shapes was hit
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< metres along the cast
};

/// A trigger and a body inside it, as of the last step. Either may be the trigger of the two.
struct TriggerContact {
    BodyId trigger;
    int triggerShape = 0;
    BodyId other;
    int otherShape = 0;
    friend bool operator==(const TriggerContact&, const TriggerContact&) = default;
};

enum class ContactPhase { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerContact contact;
    ContactPhase phase = ContactPhase::Enter;
};

/// Two solid bodies that began to touch in the last step.
struct CollisionEvent {
    BodyId a;
    int shapeA = 0;
    BodyId b;
    int shapeB = 0;
    Vec3 point{0};
    Vec3 normal{0};            ///< from b towards a
    Vec3 relativeVelocity{0};  ///< velocity of a minus velocity of b, metres per second
};

}  // namespace engine
