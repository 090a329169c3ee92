// The garden's animals, part by part. Every bone carries the mesh of its own part, modelled about the bone's
// origin with the figure at rest; the clips turn the bones and bob the body, sampled from pose functions as the
// children's clips are.
#include "art/models/garden/animals.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

constexpr float kTau = 2 * engine::kPi;

struct BoneDef {
    const char* name;
    int parent;  ///< index of the parent bone; -1 for the figure itself
    Vec3 rest;   ///< metres in the parent
};

/// One bone's pose: an Euler turn in degrees (x tips a limb back, z rolls it to the right, y turns it right) and
/// a shift from its rest place, metres.
struct Joint {
    Vec3 turn{0};
    Vec3 shift{0};
};
using Stance = std::vector<Joint>;

struct AnimalDef {
    std::vector<BoneDef> bones;
    std::vector<engine::MeshPtr> meshes;  ///< one a bone
    Vec3 size{0.5f};
    float walkSpeed = 1;                              ///< metres a second
    float clipLength[3] = {3, 1, 0.5f};               ///< idle, walk, alarm, seconds
    std::function<Stance(AnimalClip, float)> posing;  ///< phase 0..1 of the clip
};

Mesh Finished(Assembly&& parts, std::string name) {
    return std::move(parts).Finish(std::move(name), {.floorReach = 0, .cornerReach = 0.04f, .cornerBrightness = 0.72f});
}

engine::MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// Two bright eyes with dark pupils and a glint, looking forward (+z) from `at` and its mirror, `r` across.
void Eyes(Assembly& a, Vec3 at, float r) {
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 p{s * at.x, at.y, at.z};
        a.Add(FacetedSphere(r, 1, pal::kWallLight), p, {}, {1, 1.1f, 0.7f});
        a.Add(FacetedSphere(r * 0.68f, 1, pal::kInk), p + Vec3(0, 0, r * 0.45f), {}, {1, 1.1f, 0.6f});
        a.Add(FacetedSphere(r * 0.22f, 0, pal::kWallLight), p + Vec3(-r * 0.25f, r * 0.3f, r * 0.8f));
    }
}

/// A cone from `base` pointing along +z, `length` long.
Mesh ConeForward(float radius, float length, int sides, Color colour) {
    return Transformed(Lathe({{radius, 0}, {radius * 0.6f, length * 0.6f}, {0, length}}, sides, colour),
                       Pose(Vec3(0), {90, 0, 0}));
}

/// A leg as a tube straight down from the bone, `length` long, ending in a round paw.
Mesh Leg(float length, float top, float bottom, Color fur, Color paw, const char* name) {
    Assembly a;
    a.Add(FacetedSphere(top * 1.1f, 1, fur));
    a.Add(Tube(std::vector<Vec3>{{0, 0, 0}, {0, -length + bottom, 0}}, std::vector<float>{top, bottom}, 7, fur));
    a.Add(FacetedSphere(bottom * 1.25f, 1, paw), {0, -length + bottom, bottom * 0.4f}, {}, {1, 0.7f, 1.3f});
    return Finished(std::move(a), name);
}

Stance Still(size_t bones) {
    return Stance(bones);
}

/// A four-legged animal's bones, in the order its stance counts them: body, head, the legs front left, front
/// right, back left and back right, and the tail when it has one. Each pair of legs hangs at `frontRight` and
/// `backRight` and their mirror images.
std::vector<BoneDef> FourLegged(Vec3 body, Vec3 head, Vec3 frontRight, Vec3 backRight,
                                std::optional<Vec3> tail = std::nullopt) {
    const auto left = [](Vec3 right) { return Vec3(-right.x, right.y, right.z); };
    std::vector<BoneDef> bones = {{"Body", -1, body},
                                  {"Head", 0, head},
                                  {"Leg.FL", 0, left(frontRight)},
                                  {"Leg.FR", 0, frontRight},
                                  {"Leg.BL", 0, left(backRight)},
                                  {"Leg.BR", 0, backRight}};
    if (tail) bones.push_back({"Tail", 0, *tail});
    return bones;
}

/// A walk's legs on four-legged bones: the diagonal pairs swing together, `degrees` forward and back.
void SwingDiagonalLegs(Stance& k, float degrees) {
    for (int leg = 0; leg < 4; ++leg) k[2 + leg].turn = {(leg == 0 || leg == 3) ? degrees : -degrees, 0, 0};
}

// ---- The hedgehog: a round brown dome of spines over a pale, pointed face with a black nose, on four short legs.

AnimalDef Hedgehog() {
    const Color spines = Mix(pal::kWoodDark, pal::kInk, 0.3f);
    const Color tips = Mix(pal::kSand, pal::kWallLight, 0.4f);
    const Color face = Mix(pal::kSand, pal::kWood, 0.35f);
    AnimalDef d;
    d.bones =
        FourLegged(Vec3(0, 0.17f, 0), Vec3(0, -0.03f, 0.19f), Vec3(0.09f, -0.09f, 0.1f), Vec3(0.09f, -0.09f, -0.1f));
    Assembly body;
    body.Add(FacetedSphere(0.2f, 2, spines), {0, 0.02f, -0.02f}, {}, {1, 0.72f, 1.25f});
    body.Add(FacetedSphere(0.16f, 1, face), {0, -0.04f, 0.02f}, {}, {0.95f, 0.5f, 1.2f});
    // Spines all over the back, pointing outwards, their tips pale; none over the face.
    for (float tilt = -75; tilt <= 80; tilt += 22) {
        const int around = tilt < -60 || tilt > 60 ? 3 : 7;
        for (int i = 0; i < around; ++i) {
            const float turn = 360.0f * (i + 0.5f * (static_cast<int>(tilt) % 2)) / around + tilt * 0.7f;
            const Vec3 dir = engine::EulerToQuat({tilt, turn, 0}) * Vec3(0, 1, 0);
            if (dir.y < -0.05f || (dir.z > 0.55f && dir.y < 0.6f)) continue;
            const Vec3 at = Vec3(dir.x * 0.19f, dir.y * 0.14f + 0.02f, dir.z * 0.24f - 0.02f);
            Assembly spine;
            spine.Add(Lathe({{0.03f, 0}, {0.012f, 0.06f}, {0, 0.09f}}, 4, spines));
            spine.Add(Lathe({{0.011f, 0}, {0, 0.03f}}, 4, tips), {0, 0.065f, 0});
            body.Add(std::move(spine).Take("spine"), at, {tilt, turn, 0});
        }
    }
    Assembly head;
    head.Add(FacetedSphere(0.09f, 1, face), {0, 0, 0}, {}, {1, 0.9f, 1.05f});
    head.Add(ConeForward(0.07f, 0.13f, 8, face), {0, -0.015f, 0.05f});
    head.Add(FacetedSphere(0.022f, 1, pal::kInk), {0, -0.012f, 0.18f});
    Eyes(head, {0.045f, 0.03f, 0.07f}, 0.02f);
    for (float s : {-1.0f, 1.0f})
        head.Add(FacetedSphere(0.025f, 1, face.Scaled(0.85f)), {s * 0.06f, 0.07f, 0}, {}, {1, 1, 0.5f});
    const Mesh leg = Leg(0.08f, 0.03f, 0.022f, face.Scaled(0.8f), pal::kInk, "hedgehog leg");
    d.meshes = {Share(Finished(std::move(body), "hedgehog body")),
                Share(Finished(std::move(head), "hedgehog head")),
                Share(leg),
                Share(leg),
                Share(leg),
                Share(leg)};
    d.size = {0.4f, 0.34f, 0.62f};
    d.walkSpeed = 0.8f;
    d.clipLength[0] = 3;
    d.clipLength[1] = 0.36f;
    d.clipLength[2] = 0.4f;
    d.posing = [](AnimalClip clip, float p) {
        Stance k = Still(6);
        const float w = std::sin(kTau * p);
        if (clip == AnimalClip::Idle) {
            k[0].shift = {0, 0.004f * w, 0};
            k[1].turn = {4 * std::sin(kTau * p * 2), 18 * std::sin(kTau * p + 0.6f), 0};
        } else if (clip == AnimalClip::Walk) {
            k[0].shift = {0, 0.01f * std::abs(w), 0};
            k[0].turn = {0, 0, 3 * w};
            SwingDiagonalLegs(k, 35 * w);
            k[1].turn = {-4 * std::abs(w), 0, 0};
        } else {
            // Curled up tight against the danger, trembling.
            k[0].shift = {0.006f * std::sin(kTau * p * 3), -0.03f, 0};
            k[0].turn = {8, 0, 0};
            k[1].turn = {30, 0, 0};
            k[1].shift = {0, -0.02f, -0.06f};
            for (int leg = 0; leg < 4; ++leg) k[2 + leg].turn = {(leg < 2 ? 50.0f : -50.0f), 0, 0};
        }
        return k;
    };
    return d;
}

// ---- The tortoise: a high domed shell of olive and brown plates over a scaly head and four stubby legs.

AnimalDef Tortoise() {
    const Color shell = Mix(pal::kWood, pal::kLeafDark, 0.35f);
    const Color plate = Mix(pal::kSand, pal::kSun, 0.25f);
    const Color skin = Mix(pal::kLeafLight, pal::kSand, 0.55f);
    AnimalDef d;
    d.bones = FourLegged(Vec3(0, 0.19f, 0), Vec3(0, 0.01f, 0.27f), Vec3(0.17f, -0.03f, 0.15f),
                         Vec3(0.17f, -0.03f, -0.15f), Vec3(0, -0.02f, -0.29f));
    Assembly body;
    body.Add(
        Lathe({{0.25f, -0.04f}, {0.26f, 0.02f}, {0.23f, 0.09f}, {0.17f, 0.15f}, {0.08f, 0.19f}, {0, 0.2f}}, 12, shell),
        {0, 0, 0}, {}, {1, 1, 1.2f});
    body.Add(Lathe({{0.27f, -0.05f}, {0.27f, -0.01f}, {0.2f, 0}}, 14, shell.Scaled(0.7f)), {0, 0, 0}, {}, {1, 1, 1.2f});
    // The plates: a ring of six round the dome and one on top, raised a little and lighter.
    body.Add(FacetedSphere(0.075f, 1, plate), {0, 0.185f, 0}, {}, {1, 0.3f, 1.2f});
    for (int i = 0; i < 6; ++i) {
        const float a = kTau * (i + 0.5f) / 6;
        body.Add(FacetedSphere(0.07f, 1, plate), {std::sin(a) * 0.15f, 0.135f, std::cos(a) * 0.18f},
                 {0, a * engine::kRadToDeg, 0}, {1, 0.35f, 1.1f});
    }
    Assembly head;
    head.Add(Tube(std::vector<Vec3>{{0, -0.02f, -0.09f}, {0, 0.02f, 0}, {0, 0.05f, 0.05f}}, 0.045f, 8, skin));
    head.Add(FacetedSphere(0.07f, 1, skin), {0, 0.06f, 0.08f}, {}, {0.9f, 0.82f, 1.2f});
    Eyes(head, {0.04f, 0.085f, 0.125f}, 0.017f);
    head.Add(Tube(CurvePoints({-0.035f, 0.03f, 0.14f}, {0, 0.02f, 0.165f}, {0.035f, 0.03f, 0.14f}, 4), 0.005f, 4,
                  pal::kInk));
    const Mesh leg = Leg(0.16f, 0.05f, 0.045f, skin, skin.Scaled(0.8f), "tortoise leg");
    Assembly tail;
    tail.Add(Transformed(Lathe({{0.025f, 0}, {0, 0.07f}}, 5, skin), Pose(Vec3(0), {-100, 0, 0})));
    d.meshes = {Share(Finished(std::move(body), "tortoise shell")),
                Share(Finished(std::move(head), "tortoise head")),
                Share(leg),
                Share(leg),
                Share(leg),
                Share(leg),
                Share(Finished(std::move(tail), "tortoise tail"))};
    d.size = {0.56f, 0.42f, 0.78f};
    d.walkSpeed = 0.45f;
    d.clipLength[0] = 4;
    d.clipLength[1] = 1.1f;
    d.clipLength[2] = 0.6f;
    d.posing = [](AnimalClip clip, float p) {
        Stance k = Still(7);
        const float w = std::sin(kTau * p);
        if (clip == AnimalClip::Idle) {
            k[1].shift = {0, 0, 0.02f * std::sin(kTau * p)};
            k[1].turn = {6 * std::sin(kTau * p * 2), 20 * std::sin(kTau * p + 1), 0};
        } else if (clip == AnimalClip::Walk) {
            k[0].turn = {0, 2 * w, 2.5f * w};
            k[0].shift = {0, 0.008f * std::abs(w), 0};
            SwingDiagonalLegs(k, 22 * w);
            k[1].shift = {0, 0, 0.03f};
            k[1].turn = {0, 6 * w, 0};
            k[6].turn = {0, 15 * w, 0};
        } else {
            // The head pulled back into the shell, the legs paddling.
            k[1].shift = {0, -0.03f, -0.1f};
            for (int leg = 0; leg < 4; ++leg) k[2 + leg].turn = {((leg % 2) ? 1 : -1) * 25 * w, 0, 0};
            k[0].shift = {0, 0.01f * std::abs(w), 0};
        }
        return k;
    };
    return d;
}

// ---- The fox: orange with a white bib and cheeks, black stockings and ear backs, a long bushy white-tipped tail.

AnimalDef Fox() {
    const Color fur = Mix(pal::kCoral, pal::kSun, 0.3f);
    const Color white = pal::kWallLight;
    const Color dark = Mix(pal::kWoodDark, pal::kInk, 0.5f);
    AnimalDef d;
    d.bones = FourLegged(Vec3(0, 0.5f, 0), Vec3(0, 0.14f, 0.33f), Vec3(0.1f, -0.1f, 0.22f), Vec3(0.1f, -0.1f, -0.22f),
                         Vec3(0, 0.05f, -0.33f));
    Assembly body;
    body.Add(FacetedSphere(0.17f, 2, fur), {0, 0, 0}, {}, {0.85f, 0.85f, 2.1f});
    body.Add(FacetedSphere(0.13f, 1, white), {0, -0.04f, 0.22f}, {-20, 0, 0}, {0.85f, 1.1f, 0.9f});
    Assembly head;
    head.Add(FacetedSphere(0.14f, 2, fur), {0, 0, 0}, {}, {1.05f, 0.9f, 1});
    head.Add(ConeForward(0.09f, 0.22f, 8, fur), {0, -0.03f, 0.08f});
    head.Add(FacetedSphere(0.07f, 1, white), {0, -0.06f, 0.15f}, {}, {1.1f, 0.6f, 1.3f});
    for (float s : {-1.0f, 1.0f})
        head.Add(FacetedSphere(0.07f, 1, white), {s * 0.08f, -0.05f, 0.05f}, {}, {0.8f, 0.7f, 1});
    head.Add(FacetedSphere(0.028f, 1, pal::kInk), {0, -0.03f, 0.3f});
    Eyes(head, {0.06f, 0.03f, 0.11f}, 0.026f);
    for (float s : {-1.0f, 1.0f}) {
        // Tall pointed ears, dark behind and pale inside.
        const std::vector<Vec2> ear = {{-0.06f, 0}, {0.06f, 0}, {0.0f, 0.17f}};
        head.Add(Extrude(ear, 0.03f, 0.008f, dark), {s * 0.08f, 0.1f, -0.02f}, {0, 0, -s * 14});
        head.Add(Extrude({{-0.04f, 0}, {0.04f, 0}, {0.0f, 0.12f}}, 0.02f, 0.005f, white), {s * 0.08f, 0.11f, 0.0f},
                 {0, 0, -s * 14});
    }
    Assembly leg;
    leg.Add(FacetedSphere(0.06f, 1, fur));
    leg.Add(Tube(std::vector<Vec3>{{0, 0, 0}, {0, -0.16f, 0}}, std::vector<float>{0.055f, 0.04f}, 7, fur));
    leg.Add(Tube(std::vector<Vec3>{{0, -0.15f, 0}, {0, -0.37f, 0.01f}}, std::vector<float>{0.038f, 0.032f}, 7, dark));
    leg.Add(FacetedSphere(0.042f, 1, dark), {0, -0.375f, 0.025f}, {}, {1, 0.6f, 1.4f});
    Assembly tail;
    tail.Add(Tube(CurvePoints({0, 0, 0}, {0, -0.02f, -0.3f}, {0, -0.22f, -0.52f}, 6),
                  std::vector<float>{0.05f, 0.09f, 0.11f, 0.11f, 0.09f, 0.06f, 0.03f}, 9, fur));
    tail.Add(FacetedSphere(0.075f, 1, white), {0, -0.2f, -0.5f}, {}, {1, 1, 1.2f});
    const Mesh legMesh = Finished(std::move(leg), "fox leg");
    d.meshes = {Share(Finished(std::move(body), "fox body")),
                Share(Finished(std::move(head), "fox head")),
                Share(legMesh),
                Share(legMesh),
                Share(legMesh),
                Share(legMesh),
                Share(Finished(std::move(tail), "fox tail"))};
    d.size = {0.4f, 0.85f, 1.4f};
    d.walkSpeed = 1.6f;
    d.clipLength[0] = 3.2f;
    d.clipLength[1] = 0.55f;
    d.clipLength[2] = 0.45f;
    d.posing = [](AnimalClip clip, float p) {
        Stance k = Still(7);
        const float w = std::sin(kTau * p);
        if (clip == AnimalClip::Idle) {
            k[0].shift = {0, 0.006f * w, 0};
            k[1].turn = {-5 + 4 * std::sin(kTau * p * 2), 25 * std::sin(kTau * p + 0.8f), 6 * std::sin(kTau * p)};
            k[6].turn = {0, 12 * std::sin(kTau * p), 0};
        } else if (clip == AnimalClip::Walk) {
            // A trot: the diagonal legs swing together, the body rides a little up and down.
            k[0].shift = {0, 0.025f * std::abs(std::cos(kTau * p)), 0};
            SwingDiagonalLegs(k, 32 * w);
            k[1].turn = {3 * std::sin(kTau * p * 2), 0, 0};
            k[6].turn = {-10, 14 * w, 0};
        } else {
            // Crouched low, looking from side to side, hopping back from the flames.
            k[0].shift = {0, -0.06f + 0.05f * std::abs(w), 0};
            k[1].turn = {10, 40 * std::sin(kTau * p), 0};
            for (int leg = 0; leg < 4; ++leg) k[2 + leg].turn = {(leg < 2 ? -15.0f : 20.0f), 0, 0};
            k[6].turn = {20, 25 * w, 0};
        }
        return k;
    };
    return d;
}

// ---- The stork: white, with black flight feathers, a long red beak and long red legs; it stalks and flaps.

AnimalDef Stork() {
    const Color white = pal::kWallLight;
    const Color black = pal::kInk;
    const Color red = Mix(pal::kCoral, pal::kWrong, 0.4f);
    AnimalDef d;
    d.bones = {{"Body", -1, {0, 0.8f, 0}},           {"Neck", 0, {0, 0.06f, 0.22f}},
               {"Head", 1, {0, 0.34f, 0.1f}},        {"Wing.L", 0, {-0.14f, 0.06f, 0.08f}},
               {"Wing.R", 0, {0.14f, 0.06f, 0.08f}}, {"Leg.L", 0, {-0.07f, -0.1f, 0}},
               {"Shin.L", 5, {0, -0.34f, 0}},        {"Leg.R", 0, {0.07f, -0.1f, 0}},
               {"Shin.R", 7, {0, -0.34f, 0}}};
    Assembly body;
    body.Add(FacetedSphere(0.17f, 2, white), {0, 0, 0}, {-8, 0, 0}, {0.95f, 0.85f, 1.65f});
    // The tail: a short black-edged wedge at the back.
    body.Add(BevelBox({0.2f, 0.05f, 0.16f}, 0.02f, white), {0, 0.03f, -0.3f}, {-12, 0, 0});
    Assembly neck;
    neck.Add(Tube(CurvePoints({0, 0, 0}, {0, 0.22f, -0.04f}, {0, 0.34f, 0.1f}, 5),
                  std::vector<float>{0.07f, 0.05f, 0.045f, 0.042f, 0.042f, 0.045f}, 8, white));
    Assembly head;
    head.Add(FacetedSphere(0.07f, 1, white), {0, 0, 0}, {}, {0.9f, 0.95f, 1.15f});
    head.Add(ConeForward(0.03f, 0.28f, 6, red), {0, -0.01f, 0.05f});
    Eyes(head, {0.042f, 0.02f, 0.035f}, 0.018f);
    for (float s : {-1.0f, 1.0f})
        head.Add(FacetedSphere(0.025f, 1, black), {s * 0.045f, 0.018f, 0.03f}, {}, {0.5f, 1, 1});
    // A wing folded back along the body's side: white coverts above, the black flight feathers along its lower
    // edge and fanned at its tip. Opening, the clip swings it out to the side and lays it flat.
    Assembly wing;
    wing.Add(BevelBox({0.035f, 0.2f, 0.48f}, 0.015f, white), {-0.02f, 0, -0.22f});
    wing.Add(BevelBox({0.03f, 0.12f, 0.5f}, 0.012f, black), {-0.025f, -0.12f, -0.27f});
    for (int i = 0; i < 4; ++i)
        wing.Add(BevelBox({0.025f, 0.06f, 0.2f}, 0.01f, black), {-0.025f, -0.07f - i * 0.025f, -0.5f - i * 0.03f},
                 {12.0f + i * 7, 0, 0});
    const Mesh wingL = Finished(std::move(wing), "stork wing");
    Assembly thigh;
    thigh.Add(FacetedSphere(0.05f, 1, white), {0, 0, 0});
    thigh.Add(Tube(std::vector<Vec3>{{0, -0.03f, 0}, {0, -0.34f, 0}}, 0.018f, 6, red));
    thigh.Add(FacetedSphere(0.024f, 0, red), {0, -0.34f, 0});
    Assembly shin;
    shin.Add(Tube(std::vector<Vec3>{{0, 0, 0}, {0, -0.35f, 0}}, 0.016f, 6, red));
    for (float turn : {-30.0f, 0.0f, 30.0f})
        shin.Add(BevelBox({0.018f, 0.012f, 0.1f}, 0.005f, red), {0, -0.355f, 0}, {0, turn, 0}, {1, 1, 1});
    const Mesh thighMesh = Finished(std::move(thigh), "stork thigh");
    const Mesh shinMesh = Finished(std::move(shin), "stork shin");
    d.meshes = {Share(Finished(std::move(body), "stork body")),
                Share(Finished(std::move(neck), "stork neck")),
                Share(Finished(std::move(head), "stork head")),
                Share(wingL),
                Share(Mirrored(wingL)),
                Share(thighMesh),
                Share(shinMesh),
                Share(thighMesh),
                Share(shinMesh)};
    d.size = {0.4f, 1.4f, 1.2f};
    d.walkSpeed = 0.9f;
    d.clipLength[0] = 6;
    d.clipLength[1] = 1.4f;
    d.clipLength[2] = 0.5f;
    const auto folded = [](Stance& k, float spread) {
        // spread 0: folded along the body as modelled; 1: rolled flat and swung out to the side. The right wing is
        // the left's mirror, so its turns are the opposite.
        k[3].turn = engine::Vec3(0, 90, 90) * spread;
        k[4].turn = engine::Vec3(0, -90, -90) * spread;
    };
    d.posing = [folded](AnimalClip clip, float p) {
        Stance k = Still(9);
        const float w = std::sin(kTau * p);
        if (clip == AnimalClip::Idle) {
            k[0].shift = {0, 0.004f * w, 0};
            k[1].turn = {4 * std::sin(kTau * p * 2), 0, 0};
            k[2].turn = {8 * std::sin(kTau * p * 3), 30 * std::sin(kTau * p), 0};
            // Now and then the stork stretches and flaps its wings three times.
            float spread = 0;
            if (p > 0.55f && p < 0.85f) {
                const float f = (p - 0.55f) / 0.3f;
                spread = std::sin(engine::kPi * f) * (0.6f + 0.4f * std::abs(std::sin(3 * engine::kPi * f)));
            }
            folded(k, spread);
        } else if (clip == AnimalClip::Walk) {
            // A slow stalk: one long leg lifted high and bent at the knee while the other carries the body, the
            // neck bobbing forward with each step.
            for (int side = 0; side < 2; ++side) {
                const float s = side == 0 ? w : -w;
                const float lift = std::max(0.0f, s);
                k[5 + 2 * side].turn = {-30 * s - 20 * lift, 0, 0};
                k[6 + 2 * side].turn = {60 * lift, 0, 0};
            }
            k[0].shift = {0, -0.02f * std::abs(w), 0};
            k[1].turn = {10 * std::abs(w), 0, 0};
            k[2].turn = {-8 * std::abs(w), 0, 0};
            folded(k, 0.05f);
        } else {
            // Flapping hard, the body bobbing with the beats.
            folded(k, 0.5f + 0.5f * w);
            k[0].shift = {0, 0.04f * std::abs(w), 0};
            k[1].turn = {-10, 0, 0};
            k[2].turn = {0, 35 * std::sin(kTau * p * 0.5f), 0};
        }
        return k;
    };
    return d;
}

// ---- The squirrel: russet with a pale belly, tufted ears and a great bushy tail curled over its back; it hops.

AnimalDef Squirrel() {
    const Color fur = Mix(pal::kWood, pal::kCoral, 0.3f);
    const Color belly = Mix(pal::kSand, pal::kWallLight, 0.4f);
    const Color dark = fur.Scaled(0.7f);
    AnimalDef d;
    d.bones = FourLegged(Vec3(0, 0.17f, 0), Vec3(0, 0.1f, 0.12f), Vec3(0.05f, -0.05f, 0.09f),
                         Vec3(0.065f, -0.04f, -0.07f), Vec3(0, 0.0f, -0.13f));
    Assembly body;
    body.Add(FacetedSphere(0.1f, 2, fur), {0, 0, 0}, {-25, 0, 0}, {0.9f, 1, 1.45f});
    body.Add(FacetedSphere(0.08f, 1, belly), {0, -0.02f, 0.07f}, {-40, 0, 0}, {0.8f, 1.1f, 0.9f});
    Assembly head;
    head.Add(FacetedSphere(0.085f, 2, fur), {0, 0, 0}, {}, {0.95f, 0.92f, 1.05f});
    head.Add(ConeForward(0.055f, 0.08f, 7, fur), {0, -0.02f, 0.05f});
    head.Add(FacetedSphere(0.045f, 1, belly), {0, -0.045f, 0.06f}, {}, {1, 0.6f, 1});
    head.Add(FacetedSphere(0.016f, 1, pal::kInk), {0, -0.02f, 0.13f});
    Eyes(head, {0.045f, 0.02f, 0.06f}, 0.024f);
    for (float s : {-1.0f, 1.0f}) {
        head.Add(Lathe({{0.025f, 0}, {0.018f, 0.05f}, {0, 0.08f}}, 5, fur), {s * 0.05f, 0.06f, -0.01f},
                 {0, 0, -s * 12});
        head.Add(Lathe({{0.012f, 0}, {0, 0.04f}}, 4, dark), {s * 0.058f, 0.13f, -0.01f}, {0, 0, -s * 20});
    }
    const Mesh front = Leg(0.07f, 0.022f, 0.018f, fur, dark, "squirrel front leg");
    Assembly back;
    back.Add(FacetedSphere(0.05f, 1, fur), {0, 0.0f, 0}, {}, {0.8f, 1, 1.2f});
    back.Add(Tube(std::vector<Vec3>{{0, -0.02f, 0}, {0, -0.11f, 0.02f}}, 0.022f, 6, fur));
    back.Add(FacetedSphere(0.025f, 1, dark), {0, -0.115f, 0.05f}, {}, {0.8f, 0.5f, 2});
    Assembly tail;
    tail.Add(Tube(
        std::vector<Vec3>{
            {0, 0, 0}, {0, 0.05f, -0.1f}, {0, 0.17f, -0.16f}, {0, 0.3f, -0.12f}, {0, 0.37f, -0.03f}, {0, 0.38f, 0.04f}},
        std::vector<float>{0.03f, 0.06f, 0.085f, 0.09f, 0.075f, 0.045f}, 9, fur));
    tail.Add(FacetedSphere(0.05f, 1, dark), {0, 0.32f, -0.1f}, {}, {0.8f, 1.3f, 1});
    const Mesh backLeg = Finished(std::move(back), "squirrel back leg");
    d.meshes = {Share(Finished(std::move(body), "squirrel body")),
                Share(Finished(std::move(head), "squirrel head")),
                Share(front),
                Share(front),
                Share(backLeg),
                Share(Mirrored(backLeg)),
                Share(Finished(std::move(tail), "squirrel tail"))};
    d.size = {0.26f, 0.58f, 0.55f};
    d.walkSpeed = 1.2f;
    d.clipLength[0] = 2.4f;
    d.clipLength[1] = 0.42f;
    d.clipLength[2] = 0.35f;
    d.posing = [](AnimalClip clip, float p) {
        Stance k = Still(7);
        const float w = std::sin(kTau * p);
        if (clip == AnimalClip::Idle) {
            // Sitting up a little, nibbling, flicking its tail.
            k[0].turn = {-8, 0, 0};
            k[1].turn = {6 * std::sin(kTau * p * 4), 20 * std::sin(kTau * p), 0};
            k[2].turn = {-40 + 10 * std::sin(kTau * p * 4), 0, 0};
            k[3].turn = {-40 + 10 * std::sin(kTau * p * 4), 0, 0};
            const float flick = p > 0.7f && p < 0.85f ? std::sin(engine::kPi * (p - 0.7f) / 0.15f) : 0;
            k[6].turn = {-20 * flick, 0, 10 * flick};
        } else if (clip == AnimalClip::Walk) {
            // Bounding hops: the back legs push together, the body arcs up and lands on the front paws.
            const float air = std::max(0.0f, w);
            k[0].shift = {0, 0.09f * air, 0};
            k[0].turn = {-15 * std::cos(kTau * p), 0, 0};
            k[2].turn = k[3].turn = {-40 * air + 20 * std::max(0.0f, -w), 0, 0};
            k[4].turn = k[5].turn = {50 * air, 0, 0};
            k[6].turn = {15 * std::cos(kTau * p), 0, 0};
        } else {
            // Frightened jumps on the spot, the tail flung about.
            k[0].shift = {0, 0.07f * std::abs(w), 0};
            k[1].turn = {0, 45 * std::sin(kTau * p * 0.5f), 0};
            k[6].turn = {25 * w, 20 * w, 0};
        }
        return k;
    };
    return d;
}

const AnimalDef& Def(AnimalKind kind) {
    static const std::array<AnimalDef, 5> defs = {Hedgehog(), Tortoise(), Fox(), Stork(), Squirrel()};
    return defs[static_cast<size_t>(kind)];
}

engine::ClipPtr Sample(const AnimalDef& d, const std::string& name, AnimalClip which) {
    const float length = d.clipLength[static_cast<int>(which)];
    const int keys = std::max(12, static_cast<int>(length * 20));
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    std::vector<Stance> poses;
    for (int i = 0; i <= keys; ++i) poses.push_back(d.posing(which, i == keys ? 0.0f : static_cast<float>(i) / keys));
    for (size_t b = 0; b < d.bones.size(); ++b) {
        engine::BoneTrack track;
        track.bone = d.bones[b].name;
        engine::QuatCurve rotation;
        rotation.interpolation = engine::Interpolation::Smooth;
        engine::Vec3Curve position;
        position.interpolation = engine::Interpolation::Smooth;
        for (int i = 0; i <= keys; ++i) {
            const float t = length * static_cast<float>(i) / keys;
            rotation.keys.push_back({t, engine::EulerToQuat(poses[i][b].turn)});
            position.keys.push_back({t, d.bones[b].rest + poses[i][b].shift});
        }
        track.rotation = std::move(rotation);
        track.position = std::move(position);
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace

std::string_view AnimalName(AnimalKind kind) {
    static constexpr std::string_view names[] = {"Hedgehog", "Tortoise", "Fox", "Stork", "Squirrel"};
    return names[static_cast<size_t>(kind)];
}

Vec3 AnimalSize(AnimalKind kind) {
    return Def(kind).size;
}

float AnimalWalkSpeed(AnimalKind kind) {
    return Def(kind).walkSpeed;
}

engine::ClipPtr MakeAnimalClip(AnimalKind kind, AnimalClip clip) {
    static const auto clips = [] {
        std::array<std::array<engine::ClipPtr, 3>, 5> made;
        for (AnimalKind k : kAllAnimals)
            for (AnimalClip c : {AnimalClip::Idle, AnimalClip::Walk, AnimalClip::Alarm}) {
                static constexpr const char* kClipNames[] = {"Idle", "Walk", "Alarm"};
                made[static_cast<size_t>(k)][static_cast<size_t>(c)] =
                    Sample(Def(k), std::string(AnimalName(k)) + kClipNames[static_cast<int>(c)], c);
            }
        return made;
    }();
    return clips[static_cast<size_t>(kind)][static_cast<size_t>(clip)];
}

engine::ControllerPtr MakeAnimalController(AnimalKind kind) {
    static const auto controllers = [] {
        namespace ap = animal_params;
        std::array<engine::ControllerPtr, 5> made;
        for (AnimalKind k : kAllAnimals) {
            auto c = std::make_shared<engine::AnimatorController>();
            c->name = std::string(AnimalName(k));
            c->parameters = {{std::string(ap::kSpeed), engine::ParameterType::Float, 0},
                             {std::string(ap::kAlarmed), engine::ParameterType::Bool, 0}};
            engine::AnimatorStateDesc calm, alarm;
            calm.name = std::string(ap::kCalmState);
            engine::BlendTree1D gait;
            gait.parameter = std::string(ap::kSpeed);
            gait.children = {{MakeAnimalClip(k, AnimalClip::Idle), 0}, {MakeAnimalClip(k, AnimalClip::Walk), 1}};
            calm.motion = gait;
            alarm.name = std::string(ap::kAlarmState);
            alarm.motion = MakeAnimalClip(k, AnimalClip::Alarm);
            engine::AnimatorTransition toAlarm;
            toAlarm.to = alarm.name;
            toAlarm.conditions = {{std::string(ap::kAlarmed), engine::ConditionMode::If, 0}};
            toAlarm.duration = 0.2f;
            calm.transitions.push_back(toAlarm);
            engine::AnimatorTransition toCalm;
            toCalm.to = calm.name;
            toCalm.conditions = {{std::string(ap::kAlarmed), engine::ConditionMode::IfNot, 0}};
            toCalm.duration = 0.25f;
            alarm.transitions.push_back(toCalm);
            c->states = {calm, alarm};
            c->defaultState = calm.name;
            made[static_cast<size_t>(k)] = c;
        }
        return made;
    }();
    return controllers[static_cast<size_t>(kind)];
}

engine::GameObject& BuildAnimal(engine::World& world, AnimalKind kind, engine::Transform* parent) {
    const AnimalDef& d = Def(kind);
    engine::GameObject& figure = world.CreateObject(std::string(AnimalName(kind)), parent);
    std::vector<engine::Transform*> made;
    for (size_t i = 0; i < d.bones.size(); ++i) {
        const BoneDef& bone = d.bones[i];
        engine::Transform* under = bone.parent < 0 ? &figure.transform() : made[static_cast<size_t>(bone.parent)];
        engine::GameObject& object = world.CreateObject(bone.name, under);
        object.layer = figure.layer;
        object.transform().SetLocalPosition(bone.rest);
        object.AddComponent<engine::MeshRenderer>(d.meshes[i]);
        made.push_back(&object.transform());
    }
    figure.AddComponent<engine::Animator>(MakeAnimalController(kind));
    return figure;
}

}  // namespace filiz
