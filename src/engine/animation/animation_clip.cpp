/*
 * Evaluates keyframed curves and turns them into bone poses and root movement. For a pose, running
 * time goes through WrapTime, then SampleTrack evaluates each curve the track has.
 * MeasureRootDelta evaluates the root's curves directly and wants unwrapped times, because it
 * counts the passes through a loop itself. Nothing here changes a clip.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
Quat Mix(Quat a, Quat b, float t) {
    return glm::slerp(a, b, t);
}

// A cubic Hermite segment from p1 to p2, with t running from 0 to 1 between them. Slopes are per
// second, so they are multiplied by the span. Values 0, 1, 3, 4 at times 0, 1, 3, 4 give both
// tangents 2, and t = 0.5 gives 2, still on the straight line.
template <class V>
V CatmullRom(V p0, V p1, V p2, V p3, float t0, float t1, float t2, float t3, float t) {
    // Tangents from the neighbouring keys, scaled for uneven spacing.
    const float span = t2 - t1;
    const V m1 = (t2 - t0) > 0 ? (p2 - p0) / (t2 - t0) * span : V(0);
    const V m2 = (t3 - t1) > 0 ? (p3 - p1) / (t3 - t1) * span : V(0);
    const float t2s = t * t, t3s = t2s * t;
    return (2 * t3s - 3 * t2s + 1) * p1 + (t3s - 2 * t2s + t) * m1 + (-2 * t3s + 3 * t2s) * p2 + (t3s - t2s) * m2;
}

Vec4 AsVec4(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

template <class T>
T Curve<T>::Evaluate(float time) const {
    if (keys.empty()) return T{};
    if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    // The returns above leave time strictly between the first and last keys, so both i and i + 1
    // exist. Of keys sharing a time the last one wins: with keys at 0, 1, 1, 2, time 1 gives i =
    // 2, which allows a sudden jump.
    const size_t i = static_cast<size_t>(next - keys.begin()) - 1;
    const Keyframe<T>& a = keys[i];
    const Keyframe<T>& b = keys[i + 1];
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    switch (interpolation) {
        case Interpolation::Step:
            return a.value;
        case Interpolation::Linear:
            return Mix(a.value, b.value, t);
        case Interpolation::Smooth:
            break;
    }
    // At either end the missing neighbour is the end key itself, so the tangent there is the plain
    // slope of the segment.
    const Keyframe<T>& before = i > 0 ? keys[i - 1] : a;
    const Keyframe<T>& after = i + 2 < keys.size() ? keys[i + 2] : b;
    if constexpr (std::is_same_v<T, Quat>) {
        // Rotations as four-vectors on one hemisphere, then back onto the unit sphere.
        const Vec4 q1 = AsVec4(a.value);
        // q and -q are the same rotation, but blending components of opposite sign would pass near
        // zero and swing the wrong way.
        auto align = [&](Quat q) {
            const Vec4 v = AsVec4(q);
            return glm::dot(v, q1) < 0 ? -v : v;
        };
        const Vec4 q0 = align(before.value), q2 = align(b.value);
        // Matched to q2 as already aligned, not to q1, so that each key agrees in sign with the
        // one before it.
        const Vec4 q3 = glm::dot(AsVec4(after.value), q2) < 0 ? -AsVec4(after.value) : AsVec4(after.value);
        Vec4 out;
        for (int c = 0; c < 4; ++c) {
            const Vec3 r = CatmullRom(Vec3(q0[c]), Vec3(q1[c]), Vec3(q2[c]), Vec3(q3[c]), before.time, a.time, b.time,
                                      after.time, t);
            out[c] = r.x;
        }
        return glm::normalize(Quat(out.w, out.x, out.y, out.z));
    } else {
        return CatmullRom(before.value, a.value, b.value, after.value, before.time, a.time, b.time, after.time, t);
    }
}

// The body of Evaluate is visible only here, so a curve of another type needs its own line.
template struct Curve<float>;
template struct Curve<Vec3>;
template struct Curve<Quat>;

BonePose AnimationClip::SampleTrack(const BoneTrack& track, float time) const {
    BonePose pose;
    // Channels without a curve keep their defaults and a clear bit; read the bits before applying
    // a value.
    if (track.position) {
        pose.position = track.position->Evaluate(time);
        pose.channels |= BonePose::kPosition;
    }
    if (track.rotation) {
        pose.rotation = track.rotation->Evaluate(time);
        pose.channels |= BonePose::kRotation;
    }
    if (track.scale) {
        pose.scale = track.scale->Evaluate(time);
        pose.channels |= BonePose::kScale;
    }
    return pose;
}

// Null if no track names the bone. The pointer goes into tracks, so it lasts only while that
// vector is unchanged.
const BoneTrack* AnimationClip::FindTrack(std::string_view bone) const {
    for (const BoneTrack& t : tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

float AnimationClip::WrapTime(float time) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(time, 0.0f, length);
    // With length 2, time 5 gives 1, -0.5 gives 1.5, and exactly 2 gives 0, the start of the next
    // pass.
    const float wrapped = std::fmod(time, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

RootDelta MeasureRootDelta(const AnimationClip& clip, const BoneTrack& root, float from, float to) {
    RootDelta delta;
    if (clip.length <= 0 || to == from) return delta;
    auto position = [&](float t) { return root.position ? root.position->Evaluate(t) : Vec3(0); };
    auto rotation = [&](float t) { return root.rotation ? root.rotation->Evaluate(t) : Quat(1, 0, 0, 0); };
    // Walk the interval piece by piece, one piece per pass through the clip, each measured in the frame that
    // the bone has where that piece starts, and chain the pieces.
    Vec3 travelled{0};
    Quat turned{1, 0, 0, 0};
    auto piece = [&](float a, float b) {
        const Quat ra = rotation(a);
        // The step is first put into the bone's frame at a, then turned by the rotation gathered
        // so far, so turned must be updated after travelled.
        travelled += turned * (glm::inverse(ra) * (position(b) - position(a)));
        turned = turned * (glm::inverse(ra) * rotation(b));
    };
    if (!clip.loop) {
        // Past the end there is no movement: with length 2, 1.8 to 2.3 measures only 1.8 to 2.
        piece(std::clamp(from, 0.0f, clip.length), std::clamp(to, 0.0f, clip.length));
    } else {
        const float len = clip.length;
        // With length 2, 1.5 to 4.5 becomes the pieces 1.5 to 2, 0 to 2 and 0 to 0.5. The jump
        // from the last key back to the first is never counted as movement.
        const double first = std::floor(from / len), last = std::floor(to / len);
        for (double k = first; k <= last && k - first < 1000; ++k) {
            const float a = k == first ? static_cast<float>(from - k * len) : 0.0f;
            const float b = k == last ? static_cast<float>(to - k * len) : len;
            // Skips the empty piece left when the interval ends exactly on the start of a pass.
            if (b > a) piece(a, b);
        }
    }
    delta.position = travelled;
    delta.rotation = glm::normalize(turned);
    return delta;
}

}  // namespace engine
