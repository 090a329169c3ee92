#pragma once
// Keyframed motion of named bones, with events at times. Clips are made in code by the art layer and shared
// read-only by every animator that plays them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Interpolation {
    Linear,  ///< straight between keys; rotations by the shortest arc
    Smooth,  ///< a curve through the keys with no corner at any key (Catmull-Rom)
    Step,    ///< holds each key until the next
};

template <class T>
struct Keyframe {
    float time = 0;  ///< seconds from the clip's start
    T value{};
};

template <class T>
struct Curve {
    std::vector<Keyframe<T>> keys;  ///< in time order
    Interpolation interpolation = Interpolation::Linear;

    /// The value at `time`, holding the first and last keys beyond the ends.
    [[nodiscard]] T Evaluate(float time) const;
};
using FloatCurve = Curve<float>;
using Vec3Curve = Curve<Vec3>;
using QuatCurve = Curve<Quat>;

/// What one clip does to one bone. A channel without a curve is left as it is.
struct BoneTrack {
    std::string bone;
    std::optional<Vec3Curve> position;  ///< local position, metres
    std::optional<QuatCurve> rotation;  ///< local rotation
    std::optional<Vec3Curve> scale;     ///< local scale
};

/// A number that the clip drives: it sets the animator's float parameter of the same name while the clip plays,
/// so that a component can read it (a panel's opacity, a lamp's glow).
struct ParameterCurve {
    std::string parameter;
    FloatCurve curve;
};

/// A call made when playback passes a time: the method `function` on the animated object's components.
struct AnimationEvent {
    float time = 0;  ///< seconds from the clip's start
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

/// The local pose of one bone, with the channels that were set.
struct BonePose {
    enum Channel : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    uint8_t channels = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1;  ///< seconds; at least one key's time
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<ParameterCurve> curves;
    std::vector<AnimationEvent> events;  ///< in time order

    /// The pose of the bone that `track` animates, at `time` seconds (already within 0 and `length`).
    [[nodiscard]] BonePose SampleTrack(const BoneTrack& track, float time) const;
    [[nodiscard]] const BoneTrack* FindTrack(std::string_view bone) const;
    /// Where a clip-local time lands once looping or holding at the end is applied.
    [[nodiscard]] float WrapTime(float time) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// How a bone moved between two clip times, given unwrapped (they may run past the end of a looping clip):
/// the change of position seen from the bone's own frame at `from`, and the change of rotation.
struct RootDelta {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};
[[nodiscard]] RootDelta MeasureRootDelta(const AnimationClip& clip, const BoneTrack& root, float from, float to);

}  // namespace engine
