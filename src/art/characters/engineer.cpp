// The engineer, part by part, on the children's skeleton with an adult's lengths: longer legs and arms, a smaller
// head for the body, broad shoulders, heavy boots, a moustache and a yellow hard hat. Every bone carries the mesh of
// its own part, modelled about the bone's origin with the figure at rest, facing +z, left at -x.
#include "art/characters/engineer.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "art/characters/character_rig.h"
#include "art/characters/characters.h"
#include "art/kit/assembly.h"
#include "art/kit/shapes.h"
#include "art/palette.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Mix;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

namespace {

// Lengths of the adult skeleton, metres. The hat's crown ends at kEngineerHeight.
constexpr float kHips = 0.919f, kHipDrop = 0.05f, kThigh = 0.40f, kShin = 0.40f;
// Each is the step from a bone to the next one up, so with the hips they put the head bone at
// 1.429 m. Downwards, 0.919 - 0.05 - 0.40 - 0.40 leaves about 0.07 for the ankle, the depth of the
// boot below it.
constexpr float kSpineUp = 0.08f, kChestUp = 0.2f, kNeckUp = 0.17f, kHeadUp = 0.06f;
constexpr float kShoulder = 0.22f, kUpperArm = 0.28f, kForearm = 0.25f;
// The skull's radius, and the height of its centre above the head bone, from which the face and
// the hat are measured.
constexpr float kSkull = 0.14f, kSkullCentre = 0.12f;

// Must keep the order of CharacterBones(), since names and parents are taken from that table by
// these numbers. Each limb's bones also have to follow one another, because IdlePose reaches the
// forearm, hand and foot by adding 1 or 2.
enum Bone {
    kHipsB,
    kSpineB,
    kChestB,
    kNeckB,
    kHeadB,
    kUArmL,
    kLArmL,
    kHandL,
    kUArmR,
    kLArmR,
    kHandR,
    kULegL,
    kLLegL,
    kFootL,
    kULegR,
    kLLegR,
    kFootR
};

// The adult counterpart of RestPosition: each bone's place in its parent, with x mirrored between
// left and right. The limb meshes end at these same offsets, so a length changed in the constants
// moves both the joint and the end of the mesh.
Vec3 Rest(int bone) {
    switch (bone) {
        case kHipsB:
            return {0, kHips, 0};
        case kSpineB:
            return {0, kSpineUp, 0};
        case kChestB:
            return {0, kChestUp, 0};
        case kNeckB:
            return {0, kNeckUp, 0};
        case kHeadB:
            return {0, kHeadUp, 0};
        case kUArmL:
            return {-kShoulder, 0.17f, 0};
        case kUArmR:
            return {kShoulder, 0.17f, 0};
        case kLArmL:
            return {-0.02f, -kUpperArm, 0};
        case kLArmR:
            return {0.02f, -kUpperArm, 0};
        case kHandL:
            return {-0.01f, -kForearm, 0};
        case kHandR:
            return {0.01f, -kForearm, 0};
        case kULegL:
            return {-0.1f, -kHipDrop, 0};
        case kULegR:
            return {0.1f, -kHipDrop, 0};
        case kLLegL:
        case kLLegR:
            return {0, -kThigh, 0};
        case kFootL:
        case kFootR:
            return {0, -kShin, 0};
        default:
            return {0, 0, 0};
    }
}

// Each colour has its default here, so a plain Look is complete and the part builders need no
// choice of figure.
struct Look {
    Color skin = Mix(Mix(pal::kSand, pal::kWoodDark, 0.25f), pal::kCoral, 0.12f);
    Color hair = Mix(pal::kStone, pal::kInk, 0.35f);
    Color overalls = Mix(pal::kWater, pal::kInk, 0.5f);
    Color shirt = Mix(pal::kCoral, pal::kWallLight, 0.35f);
    Color hiVis = pal::kSun;
    Color hat = pal::kSun;
    Color boot = pal::kWoodDark;
};

// The same darkening as on the children: no floor shading, which would travel with a lifted foot,
// and soft shade in the folds.
Mesh Finished(Assembly&& parts, std::string name) {
    return std::move(parts).Finish(std::move(name), {.floorReach = 0, .cornerReach = 0.06f, .cornerBrightness = 0.7f});
}

// The belt is 2 cm wider and deeper than the overalls, so it stands out by 1 cm on each side. The
// pouch and the spanner are at +x only; this part is not mirrored.
Mesh Hips(const Look& l) {
    Assembly a;
    a.Add(BevelBox({0.36f, 0.2f, 0.22f}, 0.06f, l.overalls), {0, -0.03f, 0});
    // A tool belt with a spanner hanging at the side.
    a.Add(BevelBox({0.38f, 0.06f, 0.24f}, 0.02f, pal::kWood), {0, 0.05f, 0});
    a.Add(BevelBox({0.09f, 0.12f, 0.06f}, 0.02f, pal::kWood.Scaled(0.85f)), {0.17f, -0.02f, 0.05f});
    a.Add(BevelBox({0.02f, 0.16f, 0.025f}, 0.006f, pal::kStone), {0.2f, -0.08f, -0.02f});
    return Finished(std::move(a), "engineer hips");
}

// Reaches the chest bone at 0.2, while the chest's mesh starts 0.02 below that bone, so the two
// overlap when the trunk bends.
Mesh Spine(const Look& l) {
    Assembly a;
    a.Add(Lathe({{0.17f, -0.04f}, {0.185f, 0.08f}, {0.18f, 0.2f}}, 12, l.overalls), {}, {}, {1, 1, 0.72f});
    return Finished(std::move(a), "engineer spine");
}

// With the scale the shirt is 0.2 * 1.08 = 0.216 wide to each side, almost out to the arm bones at
// 0.22; the balls at the top of the sleeves cover the seam.
Mesh Chest(const Look& l) {
    Assembly a;
    a.Add(Lathe({{0.18f, -0.02f}, {0.2f, 0.1f}, {0.19f, 0.18f}, {0.13f, 0.23f}, {0.06f, 0.25f}}, 12, l.shirt), {}, {},
          {1.08f, 1, 0.72f});
    // The overalls' bib and braces, with a bright stripe across and a pocket.
    a.Add(BevelBox({0.26f, 0.2f, 0.04f}, 0.015f, l.overalls), {0, 0.06f, 0.125f});
    // The layers step forward so that none lies in the same plane as the one behind: the bib's
    // face is at z = 0.145, the stripe's at 0.1525 and the pocket's at 0.16.
    a.Add(BevelBox({0.27f, 0.04f, 0.045f}, 0.01f, l.hiVis), {0, 0.03f, 0.13f});
    a.Add(BevelBox({0.09f, 0.07f, 0.02f}, 0.01f, l.overalls.Scaled(0.85f)), {0.05f, 0.11f, 0.15f});
    // A thin coral stick in the pocket: it runs from height 0.13 to 0.18 and the pocket ends at
    // 0.145, so 3.5 cm show.
    a.Add(Lathe({{0.008f, 0}, {0.008f, 0.05f}}, 4, pal::kCoral), {0.03f, 0.13f, 0.16f});
    for (float s : {-1.0f, 1.0f}) {
        // The front brace leans by 10 degrees to follow the shirt as it narrows towards the neck;
        // the one on the back stays upright.
        a.Add(BevelBox({0.05f, 0.2f, 0.04f}, 0.01f, l.overalls), {s * 0.11f, 0.17f, 0.11f}, {-10, 0, 0});
        a.Add(BevelBox({0.05f, 0.26f, 0.04f}, 0.01f, l.overalls), {s * 0.11f, 0.12f, -0.125f});
        a.Add(FacetedSphere(0.016f, 0, pal::kStone), {s * 0.11f, 0.15f, 0.15f});
    }
    return Finished(std::move(a), "engineer chest");
}

// The tube goes 3 cm down into the shirt and 2 cm past the head bone at 0.06, so the neck stays
// joined when the head nods.
Mesh Neck(const Look& l) {
    Assembly a;
    a.Add(Tube(std::vector<Vec3>{{0, -0.03f, 0}, {0, 0.08f, 0}}, 0.055f, 8, l.skin));
    a.Add(Lathe({{0.085f, 0}, {0.075f, 0.04f}}, 10, l.shirt.Scaled(0.9f)), {0, -0.03f, 0}, {}, {1, 1, 0.85f});
    return Finished(std::move(a), "engineer neck");
}

// Heights are measured from the skull's centre, c, so the face, the side hair and the hat move
// together when kSkullCentre changes.
Mesh Head(const Look& l) {
    Assembly a;
    const float c = kSkullCentre;
    a.Add(FacetedSphere(kSkull, 2, l.skin), {0, c, 0}, {}, {0.95f, 1.05f, 0.95f});
    for (float s : {-1.0f, 1.0f}) {
        const float x = s * 0.05f;
        a.Add(FacetedSphere(0.028f, 1, pal::kWallLight), {x, c + 0.02f, 0.118f}, {}, {1, 1.1f, 0.7f});
        a.Add(FacetedSphere(0.018f, 1, pal::kInk), {x, c + 0.018f, 0.135f}, {}, {1, 1.15f, 0.6f});
        // As on the children, the glint is shifted to the same side in both eyes instead of being
        // mirrored.
        a.Add(FacetedSphere(0.006f, 0, pal::kWallLight), {x - 0.005f, c + 0.027f, 0.146f});
        a.Add(BevelBox({0.05f, 0.014f, 0.016f}, 0.005f, l.hair), {x, c + 0.065f, 0.128f}, {0, 0, s * -6});
        a.Add(FacetedSphere(0.032f, 1, l.skin), {s * 0.135f, c + 0.0f, 0.0f}, {}, {0.5f, 1, 0.8f});
        // A bushy moustache, the engineer's own outline against the children's.
        a.Add(FacetedSphere(0.04f, 1, l.hair), {s * 0.03f, c - 0.045f, 0.13f}, {0, 0, s * 15}, {1.2f, 0.55f, 0.6f});
        // Grey hair at the sides under the hat.
        a.Add(FacetedSphere(0.06f, 1, l.hair), {s * 0.11f, c + 0.03f, -0.04f}, {}, {0.5f, 0.8f, 1});
    }
    a.Add(FacetedSphere(0.024f, 1, Mix(l.skin, pal::kCoral, 0.3f)), {0, c - 0.005f, 0.14f}, {}, {1, 0.9f, 1});
    // The mouth lies 0.08 to 0.092 below the skull's centre, just under the moustache centred at
    // 0.045 below, so a change to either can hide it.
    a.Add(Tube(CurvePoints({-0.025f, c - 0.08f, 0.118f}, {0, c - 0.092f, 0.128f}, {0.025f, c - 0.08f, 0.118f}, 4),
               0.006f, 5, pal::kWrong.Scaled(0.8f)));
    // The hard hat: a dome with a ridge down the middle and a brim that reaches further forward.
    const float hatBase = c + 0.045f;
    // The last height is what remains of kEngineerHeight after the bones' 1.429 and the hat's base
    // at 0.165, so the crown ends at that height whatever the bone lengths. It must stay above the
    // ring before it, at 0.135, or the dome dips in the middle.
    a.Add(Lathe({{0.155f, 0},
                 {0.152f, 0.05f},
                 {0.13f, 0.1f},
                 {0.08f, 0.135f},
                 {0, kEngineerHeight - kHips - kSpineUp - kChestUp - kNeckUp - kHeadUp - hatBase}},
                14, l.hat),
          {0, hatBase, -0.005f});
    // The profile starts and ends at radius 0, which makes a closed plate 18 mm thick. Scaled to
    // 0.19 * 1.1 = 0.209 along z and moved forward by 0.025, it reaches 0.234 in front but only
    // 0.184 behind.
    a.Add(Lathe({{0, 0}, {0.19f, 0}, {0.19f, 0.018f}, {0, 0.018f}}, 16, l.hat.Scaled(0.92f)), {0, hatBase, 0.025f}, {},
          {1, 1, 1.1f});
    a.Add(BevelBox({0.04f, 0.03f, 0.26f}, 0.012f, l.hat.Scaled(0.9f)), {0, hatBase + 0.122f, 0}, {-6, 0, 0});
    // A badge half sunk in the dome: the shell is at about z = 0.143 at this height and the badge
    // spans 0.14 to 0.16.
    a.Add(BevelBox({0.08f, 0.04f, 0.02f}, 0.01f, pal::kTeal), {0, hatBase + 0.06f, 0.15f});
    return Finished(std::move(a), "engineer head");
}

// Modelled for the left, as the other limbs are. The sleeve covers the whole arm and ends at
// (-0.02, -kUpperArm), the forearm's place in Rest.
Mesh UpperArm(const Look& l) {
    Assembly a;
    a.Add(FacetedSphere(0.07f, 1, l.shirt), {-0.005f, -0.01f, 0});
    a.Add(Tube(std::vector<Vec3>{{-0.005f, -0.01f, 0}, {-0.02f, -kUpperArm, 0}}, std::vector<float>{0.062f, 0.05f}, 8,
               l.shirt));
    return Finished(std::move(a), "engineer upper arm");
}

// The sleeve stops at -0.1 and the skin starts at -0.08 inside it, so no opening shows at the
// cuff. The forearm ends where Rest puts the hand.
Mesh LowerArm(const Look& l) {
    Assembly a;
    a.Add(FacetedSphere(0.05f, 1, l.shirt));
    a.Add(Tube(std::vector<Vec3>{{0, 0, 0}, {-0.005f, -0.1f, 0}}, 0.05f, 8, l.shirt));
    a.Add(Tube(std::vector<Vec3>{{-0.005f, -0.08f, 0}, {-0.01f, -kForearm, 0}}, std::vector<float>{0.042f, 0.036f}, 7,
               l.skin));
    return Finished(std::move(a), "engineer lower arm");
}

Mesh Hand(const Look& l) {
    Assembly a;
    // The glove's colour is mixed here and is not part of Look, so a change to the skin does not
    // reach the hands.
    const Color glove = Mix(pal::kSun, pal::kWood, 0.4f);
    a.Add(FacetedSphere(0.058f, 1, glove), {0, -0.05f, 0.005f}, {}, {0.62f, 1.0f, 0.95f});
    a.Add(FacetedSphere(0.024f, 1, glove), {0.026f, -0.035f, 0.035f}, {}, {1, 1.3f, 1});
    // The cuff spans 2 cm above and below the wrist and, with a radius of 0.045, goes around the
    // forearm's end of 0.036, hiding the joint as the hand turns.
    a.Add(Lathe({{0.045f, 0}, {0.045f, 0.04f}}, 8, glove.Scaled(0.9f)), {0, -0.02f, 0}, {}, {0.8f, 1, 1});
    (void)l;
    return Finished(std::move(a), "engineer hand");
}

Mesh UpperLeg(const Look& l) {
    Assembly a;
    a.Add(Tube(std::vector<Vec3>{{0, 0.03f, 0}, {0, -kThigh, 0}}, std::vector<float>{0.085f, 0.068f}, 8, l.overalls));
    // A side pocket on the outside of the left leg; mirroring puts the right leg's on its outer
    // side as well.
    a.Add(BevelBox({0.02f, 0.14f, 0.1f}, 0.005f, l.overalls.Scaled(0.85f)), {-0.075f, -0.2f, 0}, {0, 0, 4});
    return Finished(std::move(a), "engineer upper leg");
}

Mesh LowerLeg(const Look& l) {
    Assembly a;
    a.Add(FacetedSphere(0.068f, 1, l.overalls));
    a.Add(Tube(std::vector<Vec3>{{0, 0, 0}, {0, -kShin + 0.1f, 0}}, std::vector<float>{0.066f, 0.064f}, 8, l.overalls));
    // The bright band lies between -0.22 and -0.17, a little wider than the trouser leg, which is
    // at most 0.066 there.
    a.Add(Lathe({{0.068f, 0}, {0.068f, 0.05f}}, 8, l.hiVis), {0, -0.22f, 0});
    // The boot's shaft starts at -0.26, above the trouser's end at -0.3, and is wider than it, so
    // the leg appears tucked into the boot.
    a.Add(Tube(std::vector<Vec3>{{0, -kShin + 0.14f, 0}, {0, -kShin, 0}}, 0.07f, 8, l.boot));
    return Finished(std::move(a), "engineer lower leg");
}

Mesh Foot(const Look& l) {
    Assembly a;
    a.Add(BevelBox({0.12f, 0.1f, 0.25f}, 0.04f, l.boot), {0, -0.02f, 0.05f});
    // The sole's underside is at -0.055 - 0.015 = -0.07, which sets how high the ankle must be at
    // rest. Thicker soles need a greater kHips.
    a.Add(BevelBox({0.13f, 0.03f, 0.27f}, 0.012f, pal::kInk), {0, -0.055f, 0.05f});
    a.Add(BevelBox({0.11f, 0.05f, 0.06f}, 0.02f, l.boot.Scaled(1.2f)), {0, -0.02f, 0.15f});
    return Finished(std::move(a), "engineer foot");
}

using PartMeshes = std::array<engine::MeshPtr, kCharacterBoneCount>;

// Builds the meshes on the first call and returns the same set afterwards, so several engineers
// share them. The array has an entry for each bone, since BuildEngineer gives a renderer to them
// all.
const PartMeshes& Parts() {
    static const PartMeshes parts = [] {
        const Look l;
        PartMeshes p;
        auto share = [](Mesh m) { return std::make_shared<const Mesh>(std::move(m)); };
        // Each limb mesh is used twice: copied for the left side, then mirrored for the right.
        const Mesh upperArm = UpperArm(l), lowerArm = LowerArm(l), hand = Hand(l);
        const Mesh upperLeg = UpperLeg(l), lowerLeg = LowerLeg(l), foot = Foot(l);
        p[kHipsB] = share(Hips(l));
        p[kSpineB] = share(Spine(l));
        p[kChestB] = share(Chest(l));
        p[kNeckB] = share(Neck(l));
        p[kHeadB] = share(Head(l));
        p[kUArmL] = share(upperArm);
        p[kLArmL] = share(lowerArm);
        p[kHandL] = share(hand);
        p[kUArmR] = share(Mirrored(upperArm));
        p[kLArmR] = share(Mirrored(lowerArm));
        p[kHandR] = share(Mirrored(hand));
        p[kULegL] = share(upperLeg);
        p[kLLegL] = share(lowerLeg);
        p[kFootL] = share(foot);
        p[kULegR] = share(Mirrored(upperLeg));
        p[kLLegR] = share(Mirrored(lowerLeg));
        p[kFootR] = share(Mirrored(foot));
        return p;
    }();
    return parts;
}

// ---- Clips, as the children's are made: a pose gives each bone an Euler turn in degrees (x swings a limb back,
// z out to the right, y turns it right), sampled so the last key repeats the first.

constexpr float kTau = 2 * engine::kPi;

using Pose = std::array<Vec3, kCharacterBoneCount>;

// The phase p goes from 0 to 1 over the clip. The sines take whole multiples of kTau * p, so the
// pose at 1 meets the one at 0; a factor such as 1.5 would make the loop jump.
Pose IdlePose(float p) {
    const float breath = std::sin(kTau * p);
    Pose k{};
    k[kSpineB] = {1 + 1.0f * breath, 0, 0};
    // The chest leans against the spine: together they tilt by 1 - 0.4 * breath, only 0.6 to 1.4
    // degrees, so the breath shows in the trunk without rocking the head.
    k[kChestB] = {-1.4f * breath, 0, 0};
    // Two small nods per breath, while the slow turn is shifted by 1.2 radians so that the head
    // does not move in step with the chest.
    k[kHeadB] = {-1 + 1.5f * std::sin(2 * kTau * p), 6 * std::sin(kTau * p + 1.2f), 0};
    for (float side : {-1.0f, 1.0f}) {
        const int arm = side < 0 ? kUArmL : kUArmR;
        const int leg = side < 0 ? kULegL : kULegR;
        // The side's sign mirrors the outward lift: the arms hang 5.5 to 8.5 degrees away from the
        // body, widest as the breath peaks.
        k[arm] = {2 - 1.2f * breath, 0, side * (7 + 1.5f * breath)};
        k[arm + 1] = {-10 - 2 * breath, 0, 0};
        k[arm + 2] = {-4, side * 8, 0};
        k[leg] = {0, side * 5, side * 3};
        // Takes back the 3 degrees by which the leg is spread, so the boot lies flat on the
        // ground.
        k[leg + 2] = {0, 0, -side * 3};
    }
    return k;
}

/// Explaining with both hands: the right hand rises and turns outwards in time with the words, the left follows
/// at a little distance, and the head nods.
Pose TalkPose(float p) {
    // Starts from the idle pose and replaces the arms, the spine and the head; the legs and the
    // chest keep their idle movement, so the feet stand alike in both clips.
    Pose k = IdlePose(p);
    // Two beats per clip, which at 2.2 s is one gesture every 1.1 s, over a single slow sway. The
    // offsets of 0.4, 0.8 and 1.5 radians below keep the head and hands from moving as one.
    const float beat = std::sin(2 * kTau * p), slow = std::sin(kTau * p);
    k[kUArmR] = {-42 - 8 * beat, -10, 12 + 4 * slow};
    k[kLArmR] = {-62 - 10 * beat, 0, 0};
    k[kHandR] = {0, 20, 15 * std::sin(2 * kTau * p + 0.8f)};
    k[kUArmL] = {-18 - 6 * std::sin(2 * kTau * p + 1.5f), 5, -12};
    k[kLArmL] = {-48 - 8 * std::sin(2 * kTau * p + 1.5f), 0, 0};
    k[kHandL] = {0, -20, -8};
    k[kSpineB] = {3 + slow, 4 * slow, 0};
    k[kHeadB] = {-3 + 5 * std::sin(2 * kTau * p + 0.4f), -5 * slow, 3 * slow};
    return k;
}

// Turns a pose function into a looping clip: it samples all poses first, then turns them round
// into one track per bone. The count of keys must be at least 1, as the key times are divided by
// it.
engine::ClipPtr Sampled(const char* name, float length, int keys, const std::function<Pose(float)>& pose) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    std::vector<Pose> poses;
    // The last pose is taken at 0 and not at 1, because the sine of a full turn is not exactly 0
    // in floats; the loop then closes on identical values.
    for (int i = 0; i <= keys; ++i) poses.push_back(pose(i == keys ? 0.0f : static_cast<float>(i) / keys));
    for (int b = 0; b < kCharacterBoneCount; ++b) {
        engine::BoneTrack track;
        track.bone = CharacterBones()[b].name;
        engine::QuatCurve rotation;
        rotation.interpolation = engine::Interpolation::Smooth;
        // Keys are evenly spaced and include both ends: idle has 31, one every 0.1 s, and talk 45,
        // one every 0.05 s.
        for (int i = 0; i <= keys; ++i) rotation.keys.push_back({length * i / keys, engine::EulerToQuat(poses[i][b])});
        track.rotation = std::move(rotation);
        if (b == kHipsB) {
            // The legs stay straight, so the hips keep their height at rest and the boots stay on the ground.
            engine::Vec3Curve position;
            // Two equal keys hold the hips at Rest's height for the whole clip, so the figure
            // follows a change to kHips without new numbers here.
            position.keys.push_back({0, Rest(kHipsB)});
            position.keys.push_back({length, Rest(kHipsB)});
            track.position = std::move(position);
        }
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace

// The first call makes both clips and later calls share them, so the controller's states and other
// users hold the same objects.
engine::ClipPtr MakeEngineerClip(EngineerClip which) {
    static const engine::ClipPtr idle = Sampled("EngineerIdle", 3.0f, 30, IdlePose);
    static const engine::ClipPtr talk = Sampled("EngineerTalk", 2.2f, 44, TalkPose);
    return which == EngineerClip::Idle ? idle : talk;
}

// Two states joined by one flag: it crosses to talking while the flag is set and back once it is
// cleared. Built on the first call and shared, so it holds the rules and not the state of one
// figure.
engine::ControllerPtr MakeEngineerController() {
    static const engine::ControllerPtr controller = [] {
        namespace ep = engineer_params;
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Engineer";
        c->parameters = {{std::string(ep::kIsTalking), engine::ParameterType::Bool, 0}};
        engine::AnimatorStateDesc idle, talk;
        idle.name = std::string(ep::kIdleState);
        idle.motion = MakeEngineerClip(EngineerClip::Idle);
        engine::AnimatorTransition toTalk;
        // Names the talk state and aims the transition at it in one step, so the two strings
        // cannot differ.
        toTalk.to = talk.name = std::string(ep::kTalkState);
        toTalk.conditions = {{std::string(ep::kIsTalking), engine::ConditionMode::If, 0}};
        toTalk.duration = 0.3f;
        idle.transitions.push_back(toTalk);
        talk.motion = MakeEngineerClip(EngineerClip::Talk);
        engine::AnimatorTransition toIdle;
        toIdle.to = idle.name;
        toIdle.conditions = {{std::string(ep::kIsTalking), engine::ConditionMode::IfNot, 0}};
        toIdle.duration = 0.4f;
        talk.transitions.push_back(toIdle);
        // The states are copied into the controller here, so their motions and transitions must be
        // complete by now; later changes to the local ones would not reach it.
        c->states = {idle, talk};
        c->defaultState = idle.name;
        return engine::ControllerPtr(c);
    }();
    return controller;
}

// Takes names and parents from the children's bone table but places from Rest and meshes from
// Parts, all by the same index. Unlike BuildCharacter it sets no tag, so the engineer is not
// marked as the player.
engine::GameObject& BuildEngineer(engine::World& world, engine::Transform* parent) {
    const PartMeshes& parts = Parts();
    engine::GameObject& figure = world.CreateObject("Engineer", parent);
    std::array<engine::Transform*, kCharacterBoneCount> made{};
    for (int i = 0; i < kCharacterBoneCount; ++i) {
        const CharacterBone& bone = CharacterBones()[i];
        // A parent comes before its children in the table, so its transform is already stored; the
        // hips, with -1, hang from the figure.
        engine::Transform* under = bone.parent < 0 ? &figure.transform() : made[bone.parent];
        engine::GameObject& object = world.CreateObject(bone.name, under);
        object.layer = figure.layer;
        object.transform().SetLocalPosition(Rest(i));
        object.AddComponent<engine::MeshRenderer>(parts[i]);
        made[i] = &object.transform();
    }
    figure.AddComponent<engine::Animator>(MakeEngineerController());
    return figure;
}

}  // namespace filiz
