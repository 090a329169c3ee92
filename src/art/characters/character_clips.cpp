// The figures' clips, made from poses: a pose gives each bone an Euler turn (degrees, about its own axes: x
// swings a limb back, z swings it out to the right, y turns it to the right) and the hips a height. The gaits are
// periodic functions of their phase, sampled so that the last key repeats the first and a loop has no seam. The
// hips are set so that the lower foot stays on the ground, which keeps the soles from sinking or floating.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "art/characters/character_rig.h"
#include "art/characters/characters.h"

namespace filiz {

using engine::ClipPtr;
using engine::Vec3;

namespace {

constexpr float kTau = 2 * engine::kPi;

enum Bone {
    kHips,
    kSpine,
    kChest,
    kNeck,
    kHead,
    kUpperArmL,
    kLowerArmL,
    kHandL,
    kUpperArmR,
    kLowerArmR,
    kHandR,
    kUpperLegL,
    kLowerLegL,
    kFootL,
    kUpperLegR,
    kLowerLegR,
    kFootR,
};

struct PoseKey {
    std::array<Vec3, kCharacterBoneCount> turn{};  // Euler degrees per bone
    float hipsHeight = kHipsHeight;
};

float Rad(float degrees) {
    return degrees * engine::kDegToRad;
}

/// How far below the hips bone a leg reaches: the thigh's joint, turned by the hips' roll, then thigh and shin.
float LegReach(const PoseKey& p, int thigh, float side) {
    const float roll = Rad(p.turn[kHips].z);
    const float joint = side * 0.075f * std::sin(roll) + kHipJointDrop * std::cos(roll);
    const Vec3 t = p.turn[thigh], k = p.turn[thigh + 1], f = p.turn[thigh + 2];
    const float spread = std::cos(Rad(t.z));
    // A foot pitched toes down rests on its toe, one pitched up on its heel.
    const float pitch = Rad(t.x + k.x + f.x);
    const float sole = std::max(kAnkleHeight * std::cos(pitch) + kToeReach * std::sin(pitch),
                                kAnkleHeight * std::cos(pitch) - kHeelReach * std::sin(pitch));
    return joint + (kThighLength * std::cos(Rad(t.x)) + kShinLength * std::cos(Rad(t.x + k.x))) * spread + sole;
}

/// Puts the lower foot on the ground, then raises the hips by `lift` metres (a run's flight).
PoseKey Grounded(PoseKey p, float lift = 0) {
    p.hipsHeight = std::max(LegReach(p, kUpperLegL, -1), LegReach(p, kUpperLegR, 1)) + lift;
    return p;
}

PoseKey Lerp(const PoseKey& a, const PoseKey& b, float t) {
    PoseKey out;
    for (int i = 0; i < kCharacterBoneCount; ++i) out.turn[i] = a.turn[i] + (b.turn[i] - a.turn[i]) * t;
    out.hipsHeight = a.hipsHeight + (b.hipsHeight - a.hipsHeight) * t;
    return out;
}

/// The same pose for the other side: left and right exchanged, turns about y and z reversed.
PoseKey Mirror(const PoseKey& p) {
    PoseKey out = p;
    auto flip = [](Vec3 v) { return Vec3(v.x, -v.y, -v.z); };
    for (int i = 0; i < kCharacterBoneCount; ++i) out.turn[i] = flip(p.turn[i]);
    for (auto [l, r] :
         {std::pair{kUpperArmL, kUpperArmR}, std::pair{kLowerArmL, kLowerArmR}, std::pair{kHandL, kHandR},
          std::pair{kUpperLegL, kUpperLegR}, std::pair{kLowerLegL, kLowerLegR}, std::pair{kFootL, kFootR}}) {
        out.turn[l] = flip(p.turn[r]);
        out.turn[r] = flip(p.turn[l]);
    }
    return out;
}

using PoseAt = std::function<PoseKey(float phase)>;

/// Samples `pose` over phase 0 to 1 into a clip of `length` seconds. A looping clip's last key is its first.
ClipPtr Sampled(const char* name, float length, bool loop, int keys, const PoseAt& pose) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    const auto& bones = CharacterBones();
    std::vector<PoseKey> poses;
    poses.reserve(keys + 1);
    for (int i = 0; i <= keys; ++i) poses.push_back(pose(loop && i == keys ? 0.0f : static_cast<float>(i) / keys));
    for (int b = 0; b < kCharacterBoneCount; ++b) {
        engine::BoneTrack track;
        track.bone = bones[b].name;
        engine::QuatCurve rotation;
        rotation.interpolation = engine::Interpolation::Smooth;
        for (int i = 0; i <= keys; ++i)
            rotation.keys.push_back({length * i / keys, engine::EulerToQuat(poses[i].turn[b])});
        track.rotation = std::move(rotation);
        if (b == kHips) {
            engine::Vec3Curve position;
            position.interpolation = engine::Interpolation::Smooth;
            for (int i = 0; i <= keys; ++i)
                position.keys.push_back({length * i / keys, Vec3(0, poses[i].hipsHeight, 0)});
            track.position = std::move(position);
        }
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

/// Poses at times (0 to 1 of the clip), eased from one to the next.
ClipPtr Keyed(const char* name, float length, std::initializer_list<std::pair<float, PoseKey>> stops) {
    const std::vector<std::pair<float, PoseKey>> list(stops);
    return Sampled(name, length, false, static_cast<int>(length * 30), [list](float t) {
        if (t <= list.front().first) return list.front().second;
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const auto& [t0, a] = list[i];
            const auto& [t1, b] = list[i + 1];
            if (t <= t1) {
                const float u = (t - t0) / (t1 - t0);
                return Lerp(a, b, u * u * (3 - 2 * u));
            }
        }
        return list.back().second;
    });
}

// ---- standing

PoseKey IdlePose(float p) {
    const float breath = std::sin(kTau * p);
    PoseKey k;
    k.turn[kHips] = {0, 0, 1.2f * std::sin(kTau * p + 0.6f)};
    k.turn[kSpine] = {1 + 1.2f * breath, 0, -0.8f * std::sin(kTau * p + 0.6f)};
    k.turn[kChest] = {-1.6f * breath, 0, 0};
    k.turn[kNeck] = {0.6f * breath, 0, 0};
    k.turn[kHead] = {-2 + 2.0f * std::sin(2 * kTau * p), 7 * std::sin(kTau * p + 1.2f), 0};
    for (float side : {-1.0f, 1.0f}) {
        const int arm = side < 0 ? kUpperArmL : kUpperArmR;
        const int leg = side < 0 ? kUpperLegL : kUpperLegR;
        k.turn[arm] = {3 - 1.5f * breath, 0, side * (5 + 1.8f * breath)};
        k.turn[arm + 1] = {-12 - 2 * breath, 0, 0};
        k.turn[arm + 2] = {-4, side * 8, 0};
        k.turn[leg] = {-2, side * 6, side * 3};
        k.turn[leg + 1] = {4, 0, 0};
        k.turn[leg + 2] = {-2, 0, -side * 3};
    }
    return Grounded(k);
}

// ---- gaits

struct Gait {
    float thigh;       // swing of the thigh either way, degrees
    float knee;        // bend held through the stride
    float kneeSwing;   // extra bend as the foot swings through
    float kneeStance;  // extra bend as the body passes over the foot
    float toeOff;      // the foot pointing down as it pushes off
    float arm;         // swing of the upper arm
    float elbow;       // bend of the elbow held, and extra as the arm swings forward
    float elbowSwing;
    float lean;    // forward lean of the spine
    float twist;   // turn of the hips with the legs, returned by the chest
    float lift;    // metres of flight between steps
    float bounce;  // nod of the head with each step
};

constexpr Gait kWalk{26, 6, 48, 10, 18, 22, 14, 12, 3, 7, 0, 1.5f};
constexpr Gait kRun{40, 14, 80, 22, 28, 42, 70, 18, 10, 10, 0.05f, 2.5f};
constexpr Gait kSprint{52, 18, 100, 26, 32, 60, 85, 10, 18, 12, 0.08f, 3};
constexpr Gait kBack{18, 6, 38, 8, 10, 14, 14, 6, -3, 5, 0, 1};

PoseKey GaitPose(const Gait& g, float p) {
    PoseKey k;
    for (float side : {-1.0f, 1.0f}) {
        const float q = kTau * (p + (side < 0 ? 0.0f : 0.5f));
        const float s = std::sin(q), c = std::cos(q);
        const int leg = side < 0 ? kUpperLegL : kUpperLegR;
        const int arm = side < 0 ? kUpperArmL : kUpperArmR;
        const float forward = g.thigh * s;
        const float swing = std::max(0.0f, std::cos(q + 0.5f));
        const float stance = std::max(0.0f, -c);
        const float knee = g.knee + g.kneeSwing * swing * swing + g.kneeStance * stance * stance * stance;
        k.turn[leg] = {-forward, 0, side * 1.5f};
        k.turn[leg + 1] = {knee, 0, 0};
        k.turn[leg + 2] = {(forward - knee) * 0.55f + g.toeOff * std::max(0.0f, -s) * std::max(0.0f, c), 0, 0};
        const float armForward = -g.arm * s;
        k.turn[arm] = {-armForward, 0, side * (6 + g.arm * 0.1f)};
        k.turn[arm + 1] = {-(g.elbow + g.elbowSwing * std::max(0.0f, armForward / std::max(g.arm, 1.0f))), 0, 0};
        k.turn[arm + 2] = {-6, side * 6, 0};
    }
    const float sL = std::sin(kTau * p);
    const float step = std::cos(2 * kTau * p);  // 1 as each foot passes under the body
    k.turn[kHips] = {0, g.twist * sL, 0};
    k.turn[kSpine] = {g.lean + 1.5f * step, -g.twist * sL * 1.7f, 0};
    k.turn[kChest] = {0, 0, 0};
    k.turn[kNeck] = {-g.lean * 0.35f, 0, 0};
    k.turn[kHead] = {-g.lean * 0.4f + g.bounce * step, 0.5f * g.twist * sL, 0};
    return Grounded(k, g.lift * std::max(0.0f, -step));
}

/// Stepping sideways to the right: the right leg opens out, the body follows, the left leg closes in.
PoseKey StrafeRightPose(float p) {
    const float q = kTau * p;
    const float open = 0.5f - 0.5f * std::cos(q);          // right leg: out and back in
    const float close = 0.5f - 0.5f * std::cos(q - 2.6f);  // left leg, a little later
    PoseKey k;
    k.turn[kUpperLegR] = {-10 * std::max(0.0f, std::sin(q)), 0, 24 * open};
    k.turn[kLowerLegR] = {6 + 30 * std::max(0.0f, std::sin(q)), 0, 0};
    k.turn[kFootR] = {0, 0, -14 * open};
    k.turn[kUpperLegL] = {-10 * std::max(0.0f, -std::sin(q - 2.6f)), 0, -18 * close};
    k.turn[kLowerLegL] = {6 + 30 * std::max(0.0f, -std::sin(q - 2.6f)), 0, 0};
    k.turn[kFootL] = {0, 0, 12 * close};
    k.turn[kHips] = {0, 0, 3 * std::sin(q + 1.2f)};
    k.turn[kSpine] = {5, 0, -3 * std::sin(q + 1.2f) - 3};
    k.turn[kHead] = {-3, -6, 2};
    k.turn[kUpperArmL] = {8 * std::sin(q), 0, -10 - 8 * close};
    k.turn[kUpperArmR] = {-8 * std::sin(q), 0, 10 + 10 * open};
    k.turn[kLowerArmL] = {-25, 0, 0};
    k.turn[kLowerArmR] = {-25, 0, 0};
    return Grounded(k);
}

// ---- in the air

PoseKey Crouch(float depth) {
    PoseKey k = IdlePose(0);
    for (float side : {-1.0f, 1.0f}) {
        const int leg = side < 0 ? kUpperLegL : kUpperLegR;
        const int arm = side < 0 ? kUpperArmL : kUpperArmR;
        k.turn[leg] = {-45 * depth, 0, side * 4};
        k.turn[leg + 1] = {85 * depth, 0, 0};
        k.turn[leg + 2] = {-40 * depth, 0, 0};
        k.turn[arm] = {50 * depth, 0, side * 12};
        k.turn[arm + 1] = {-15, 0, 0};
    }
    k.turn[kSpine] = {28 * depth, 0, 0};
    k.turn[kHead] = {-18 * depth, 0, 0};
    return Grounded(k);
}

PoseKey Stretch() {
    PoseKey k;
    for (float side : {-1.0f, 1.0f}) {
        const int leg = side < 0 ? kUpperLegL : kUpperLegR;
        const int arm = side < 0 ? kUpperArmL : kUpperArmR;
        k.turn[leg] = {4, 0, side * 3};
        k.turn[leg + 1] = {6, 0, 0};
        k.turn[leg + 2] = {30, 0, 0};
        k.turn[arm] = {-155, 0, side * 18};
        k.turn[arm + 1] = {-12, 0, 0};
    }
    k.turn[kSpine] = {-6, 0, 0};
    k.turn[kHead] = {-8, 0, 0};
    return Grounded(k);
}

PoseKey Tuck() {
    PoseKey k;
    for (float side : {-1.0f, 1.0f}) {
        const int leg = side < 0 ? kUpperLegL : kUpperLegR;
        const int arm = side < 0 ? kUpperArmL : kUpperArmR;
        k.turn[leg] = {-88, 0, side * 8};
        k.turn[leg + 1] = {115, 0, 0};
        k.turn[leg + 2] = {15, 0, 0};
        k.turn[arm] = {-75, 0, side * 25};
        k.turn[arm + 1] = {-55, 0, 0};
    }
    k.turn[kSpine] = {16, 0, 0};
    k.turn[kHead] = {-14, 0, 0};
    k.hipsHeight = kHipsHeight + 0.04f;
    return k;
}

/// A running leap: the left leg reaching forward, the right trailing, the arms the other way.
PoseKey Leap(float tuck) {
    PoseKey k;
    k.turn[kUpperLegL] = {-70 - 15 * tuck, 0, -3};
    k.turn[kLowerLegL] = {40 + 60 * tuck, 0, 0};
    k.turn[kFootL] = {10, 0, 0};
    k.turn[kUpperLegR] = {25 - 60 * tuck, 0, 3};
    k.turn[kLowerLegR] = {85 + 20 * tuck, 0, 0};
    k.turn[kFootR] = {30, 0, 0};
    k.turn[kUpperArmL] = {45, 0, -20};
    k.turn[kLowerArmL] = {-30, 0, 0};
    k.turn[kUpperArmR] = {-95, 0, 20};
    k.turn[kLowerArmR] = {-35, 0, 0};
    k.turn[kSpine] = {12, -8, 0};
    k.turn[kHead] = {-12, 4, 0};
    k.hipsHeight = kHipsHeight + 0.03f;
    return k;
}

PoseKey FallPose(float p) {
    const float s = std::sin(kTau * p);
    PoseKey k;
    for (float side : {-1.0f, 1.0f}) {
        const int leg = side < 0 ? kUpperLegL : kUpperLegR;
        const int arm = side < 0 ? kUpperArmL : kUpperArmR;
        const float w = side * s;
        k.turn[leg] = {-32 - 10 * w, 0, side * 6};
        k.turn[leg + 1] = {50 + 12 * w, 0, 0};
        k.turn[leg + 2] = {12, 0, 0};
        k.turn[arm] = {-12 + 8 * w, 0, side * (62 + 8 * s)};
        k.turn[arm + 1] = {-28, 0, 0};
        k.turn[arm + 2] = {0, 0, side * 10};
    }
    k.turn[kSpine] = {6, 0, 0};
    k.turn[kHead] = {-6 + 3 * s, 0, 0};
    return k;
}

ClipPtr Make(CharacterClip which) {
    switch (which) {
        case CharacterClip::Idle:
            return Sampled("Idle", 2.6f, true, 26, IdlePose);
        case CharacterClip::Walk:
            return Sampled("Walk", 0.8f, true, 24, [](float p) { return GaitPose(kWalk, p); });
        case CharacterClip::Run:
            return Sampled("Run", 0.62f, true, 24, [](float p) { return GaitPose(kRun, p); });
        case CharacterClip::Sprint:
            return Sampled("Sprint", 0.5f, true, 24, [](float p) { return GaitPose(kSprint, p); });
        case CharacterClip::StrafeRight:
            return Sampled("StrafeRight", 0.7f, true, 24, StrafeRightPose);
        case CharacterClip::StrafeLeft:
            return Sampled("StrafeLeft", 0.7f, true, 24, [](float p) { return Mirror(StrafeRightPose(p)); });
        case CharacterClip::StrafeBack:
            // Walking backwards is the walk run in reverse.
            return Sampled("StrafeBack", 0.85f, true, 24, [](float p) { return GaitPose(kBack, p > 0 ? 1 - p : 0); });
        case CharacterClip::Jump:
            return Keyed("Jump", 0.8f,
                         {{0, Crouch(0.5f)}, {0.1f, Stretch()}, {0.32f, Tuck()}, {0.55f, Tuck()}, {1, FallPose(0)}});
        case CharacterClip::JumpMove:
            return Keyed(
                "JumpMove", 0.8f,
                {{0, Crouch(0.3f)}, {0.12f, Leap(0)}, {0.4f, Leap(0.3f)}, {0.6f, Leap(0.8f)}, {1, FallPose(0)}});
        case CharacterClip::Fall:
            return Sampled("Fall", 0.9f, true, 18, FallPose);
        case CharacterClip::Land:
            return Keyed("Land", 0.45f, {{0, FallPose(0)}, {0.16f, Crouch(0.75f)}, {1, IdlePose(0)}});
    }
    return nullptr;
}

}  // namespace

ClipPtr MakeCharacterClip(CharacterClip which) {
    static const std::array<ClipPtr, 11> clips = [] {
        std::array<ClipPtr, 11> all;
        for (int i = 0; i < 11; ++i) all[i] = Make(static_cast<CharacterClip>(i));
        return all;
    }();
    return clips[static_cast<int>(which)];
}

}  // namespace filiz
