// The boy and the girl, part by part. Every bone carries the mesh of its own part, modelled about the bone's
// origin with the figure at rest: standing, arms hanging, facing +z, left at -x.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "art/characters/character_rig.h"
#include "art/characters/characters.h"
#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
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

// What sets the two figures apart in colour and breadth, handed to the part builders so that both
// share one set of them. The fields have no defaults, so a Look is usable only once LookOf has
// filled it.
struct Look {
    Color skin, skinShade, hair, shirt, lower, shoe, sole, sock, accent;
    float shoulderScale;  // how far the chest and the arms reach sideways; the boy is broader
};

// Skin, sole and sock are common to both and set first; the rest differ and are set in both
// branches. A new field needs a value on each path, or one figure reads an unset one.
Look LookOf(CharacterKind kind) {
    Look l;
    l.skin = Mix(pal::kSand, pal::kWallLight, 0.3f);
    l.skinShade = Mix(pal::kSand, pal::kCoral, 0.25f);
    l.sole = pal::kWallLight;
    l.sock = pal::kWallLight;
    if (kind == CharacterKind::Boy) {
        l.hair = pal::kWoodDark.Scaled(0.6f);
        l.shirt = pal::kTeal;
        l.lower = Mix(pal::kRoad, pal::kWater, 0.3f);
        l.shoe = pal::kCoral;
        l.accent = pal::kSun;
        // The same factor as in RestPosition, which puts the boy's arm bones at 0.175 * 1.12 =
        // 0.196 m. Change both together, or the sleeves drift away from the chest.
        l.shoulderScale = 1.12f;
    } else {
        l.hair = Mix(pal::kWoodDark, pal::kCoral, 0.3f);
        l.shirt = pal::kSun;
        l.lower = pal::kLavender;
        l.shoe = pal::kAction;
        l.accent = pal::kCoral;
        l.shoulderScale = 1.0f;
    }
    return l;
}

// The last step of the part builders: it consumes the assembly and gives the parts of a figure the
// same darkening, so that neighbouring meshes match in tone where they meet.
Mesh Finished(Assembly&& parts, std::string name) {
    CornerDarkening darkening;
    darkening.floorReach = 0;  // a figure moves: only its own folds darken
    darkening.cornerReach = 0.06f;
    darkening.cornerBrightness = 0.7f;
    return std::move(parts).Finish(std::move(name), darkening);
}

// The boy's shorts start as a box from 0.115 below the bone to 0.055 above it, with UpperLeg
// adding their legs. The girl's skirt belongs to the hips alone, so it does not bend with her
// thighs.
Mesh Hips(CharacterKind kind, const Look& l) {
    Assembly a;
    if (kind == CharacterKind::Boy) {
        a.Add(BevelBox({0.27f, 0.17f, 0.17f}, 0.05f, l.lower), {0, -0.03f, 0});
    } else {
        // A skirt that flares out: it hides the top of the legs and gives the girl her outline.
        const Vec2 skirt[] = {{0.25f, -0.25f}, {0.235f, -0.2f}, {0.16f, -0.02f}, {0.13f, 0.07f}};
        // Twelve sides are 30 degrees each, so 15 turns the skirt by half a side. The hem takes
        // the same turn and flattening, which keeps its facets in line with the skirt's.
        a.Add(Lathe(skirt, 12, l.lower), {0, 0, 0}, {0, 15, 0}, {1, 1, 0.82f});
        // The band stands about a centimetre outside the skirt, then closes inwards: at height
        // -0.23 the skirt's radius is about 0.244 and the hem's 0.24, so its upper edge ends
        // inside the cloth and leaves no gap.
        const Vec2 hem[] = {{0.255f, -0.265f}, {0.255f, -0.235f}, {0.24f, -0.23f}};
        a.Add(Lathe(hem, 12, l.lower.Scaled(0.82f)), {0, 0, 0}, {0, 15, 0}, {1, 1, 0.82f});
    }
    return Finished(std::move(a), "hips");
}

// The profile goes up to 0.17, while the chest, whose bone sits at 0.16, starts 0.02 below it at
// 0.14. The 3 cm of overlap keep the waist closed when the spine and chest turn against each
// other.
Mesh Spine(CharacterKind kind, const Look& l) {
    const float w = kind == CharacterKind::Boy ? 1.0f : 0.93f;
    const Vec2 belly[] = {{0.13f, -0.04f}, {0.14f, 0.06f}, {0.135f, 0.17f}};
    Assembly a;
    a.Add(Lathe(belly, 10, l.shirt), {}, {}, {w, 1, 0.74f});
    return Finished(std::move(a), "spine");
}

// The shoulder scale widens the torso along x only; the depth stays at 0.72 for both figures. The
// top narrows to a radius of 0.05, just around the neck's 0.045.
Mesh Chest(CharacterKind kind, const Look& l) {
    const Vec2 chest[] = {{0.135f, -0.02f}, {0.15f, 0.07f}, {0.145f, 0.14f}, {0.1f, 0.19f}, {0.05f, 0.205f}};
    Assembly a;
    a.Add(Lathe(chest, 10, l.shirt), {}, {}, {l.shoulderScale, 1, 0.72f});
    if (kind == CharacterKind::Boy) {
        // A stripe across the shirt and a round collar.
        const Vec2 stripe[] = {{0.152f, 0.05f}, {0.152f, 0.09f}};
        // Radius 0.152 against the shirt's 0.15 at its widest, and depth 0.73 against 0.72, keep
        // the stripe just outside the cloth. On the same surface the two colours would flicker
        // through each other.
        a.Add(Lathe(stripe, 10, l.accent), {}, {}, {l.shoulderScale, 1, 0.73f});
        const Vec2 collar[] = {{0.07f, 0.17f}, {0.065f, 0.2f}};
        a.Add(Lathe(collar, 10, l.shirt.Scaled(0.8f)), {}, {}, {1, 1, 0.8f});
    } else {
        // A collar of the dress's colour, and a flower pinned on it.
        const Vec2 collar[] = {{0.11f, 0.165f}, {0.07f, 0.205f}};
        a.Add(Lathe(collar, 10, l.lower), {}, {}, {1, 1, 0.78f});
        // Flattened to half its depth, the flower ends at z = 0.1 + 0.022 * 0.5 = 0.111, which is
        // where the yellow centre is placed, so half of that shows.
        a.Add(FacetedSphere(0.022f, 1, l.accent), {0.06f, 0.13f, 0.1f}, {}, {1, 1, 0.5f});
        a.Add(FacetedSphere(0.009f, 0, pal::kSun), {0.06f, 0.13f, 0.111f});
    }
    return Finished(std::move(a), "chest");
}

// Both ends run past their joints: 3 cm down into the chest and 2 cm beyond the head bone at 0.05,
// inside the skull. A nodding head therefore opens no gap.
Mesh Neck(const Look& l) {
    const Vec3 path[] = {{0, -0.03f, 0}, {0, 0.07f, 0}};
    Assembly a;
    a.Add(Tube(path, 0.045f, 8, l.skin));
    return Finished(std::move(a), "neck");
}

// Adds the features straight into the head's assembly, in the head bone's space, where the skull's
// centre is at height 0.12 and its front at about z = 0.157. They must reach past that depth to be
// seen.
void Face(Assembly& a, const Look& l) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.062f;
        // The eye is built in layers, each reaching further forward than the last: the white to
        // about 0.157, the dark to 0.166 and the glint to 0.1735. Moving one back hides it behind
        // its neighbour.
        a.Add(FacetedSphere(0.036f, 1, pal::kWallLight), {x, 0.125f, 0.132f}, {}, {1, 1.1f, 0.7f});
        a.Add(FacetedSphere(0.024f, 1, pal::kInk), {x, 0.122f, 0.152f}, {}, {1, 1.15f, 0.6f});
        // The shift of -0.007 is not multiplied by the side, so both glints sit on the same side
        // of their eyes, as under one light.
        a.Add(FacetedSphere(0.0075f, 0, pal::kWallLight), {x - 0.007f, 0.134f, 0.166f});
        a.Add(BevelBox({0.05f, 0.012f, 0.014f}, 0.005f, l.hair), {x, 0.178f, 0.145f}, {0, 0, side * -8});
        a.Add(FacetedSphere(0.024f, 1, Mix(l.skin, pal::kCoral, 0.45f)), {side * 0.098f, 0.075f, 0.122f}, {},
              {1, 0.7f, 0.4f});
        a.Add(FacetedSphere(0.036f, 1, l.skin), {side * 0.162f, 0.11f, 0.0f}, {}, {0.5f, 1, 0.8f});
    }
    a.Add(FacetedSphere(0.02f, 1, l.skinShade), {0, 0.092f, 0.16f}, {}, {1, 0.9f, 1});
    const std::vector<Vec3> smile =
        CurvePoints({-0.032f, 0.058f, 0.148f}, {0, 0.036f, 0.166f}, {0.032f, 0.058f, 0.148f}, 5);
    a.Add(Tube(smile, 0.0065f, 5, pal::kWrong.Scaled(0.85f)));
}

/// A dome of hair over the skull, tipped back so the forehead shows.
Mesh HairDome(const Look& l, float radius, float tilt) {
    // Pairs of radius and height from the rim to the closed top. Only the radii follow the
    // parameter: a larger one widens the dome but leaves its top at 0.188.
    const Vec2 dome[] = {
        {radius, 0}, {radius * 0.985f, 0.045f}, {radius * 0.9f, 0.1f}, {radius * 0.68f, 0.15f}, {radius * 0.36f, 0.18f},
        {0, 0.188f}};
    return Transformed(Lathe(dome, 14, l.hair), Pose({0, 0.115f, -0.005f}, {-tilt, 0, 0}, {1, 1, 0.98f}));
}

Mesh Head(CharacterKind kind, const Look& l) {
    Assembly a;
    a.Add(FacetedSphere(0.165f, 2, l.skin), {0, 0.12f, 0}, {}, {1, 1.0f, 0.95f});
    Face(a, l);
    // Each tuft draws its direction, its tilt, its length unless it is on the brow, and its shade,
    // in that order. An extra draw in the loop shifts the values of the tufts after it.
    KitRandom rnd(kind == CharacterKind::Boy ? 11 : 23);
    if (kind == CharacterKind::Boy) {
        a.Add(HairDome(l, 0.176f, 28));
        // Short tufts all over, standing up on top and falling forward over the brow: a spiky outline.
        for (int i = 0; i < 14; ++i) {
            // Tufts are about 25.7 degrees apart and stray by at most 8 each way, so two
            // neighbours keep nearly 10 degrees between them and the ring shows no bald patch.
            const float around = i * (360.0f / 14) + rnd.Range(-8, 8);
            // The remainder folds the angle to within 180 degrees of the front, so a tuft at 334
            // counts as -26 and belongs to the brow just as one at 26 does.
            const bool brow = std::abs(std::remainder(around, 360.0f)) < 50;
            const float polar = brow ? rnd.Range(58, 66) : rnd.Range(28, 50);
            const Vec2 tuft[] = {{0.05f, 0}, {0.03f, 0.03f}, {0, brow ? 0.06f : rnd.Range(0.06f, 0.075f)}};
            // Read the poses from right to left: the tuft is raised 0.15 from the dome's centre,
            // then tipped and turned about it. Its root stays under the hair, whose rim has radius
            // 0.176, and only the tip comes out, at 0.21 to 0.225.
            a.Add(Lathe(tuft, 5, l.hair.Scaled(rnd.Range(0.92f, 1.08f))),
                  Pose({0, 0.115f, -0.005f}, {polar, around, 0}) * Pose({0, 0.15f, 0}));
        }
    } else {
        a.Add(HairDome(l, 0.179f, 20));
        // Hair falling to the shoulders behind, a fringe, and two bunches tied with bows.
        a.Add(BevelBox({0.31f, 0.25f, 0.12f}, 0.05f, l.hair), {0, 0.05f, -0.085f});
        a.Add(BevelBox({0.24f, 0.05f, 0.06f}, 0.024f, l.hair), {0, 0.225f, 0.125f}, {-25, 0, 0});
        for (float side : {-1.0f, 1.0f}) {
            const std::vector<Vec3> bunch = CurvePoints({side * 0.16f, 0.17f, -0.04f}, {side * 0.3f, 0.15f, -0.05f},
                                                        {side * 0.27f, -0.04f, -0.05f}, 6);
            // The radii go with the points along the curve, as the two-point limbs take two: six
            // steps make seven points. Change the count and this list together.
            const float radii[] = {0.05f, 0.062f, 0.06f, 0.055f, 0.047f, 0.036f, 0.02f};
            a.Add(Tube(bunch, radii, 8, l.hair));
            for (float lobe : {-1.0f, 1.0f})
                a.Add(FacetedSphere(0.035f, 1, l.accent), {side * 0.2f, 0.17f + lobe * 0.035f, -0.04f},
                      {0, 0, lobe * 30}, {0.55f, 1, 0.8f});
            a.Add(FacetedSphere(0.02f, 1, l.accent.Scaled(0.85f)), {side * 0.205f, 0.17f, -0.04f});
        }
    }
    return Finished(std::move(a), "head");
}

// Arms and legs are modelled for the left side, leaning towards -x, and MakeParts mirrors them for
// the right. The skin starts at -0.08 inside the sleeve, which ends at -0.1, and runs to (-0.03,
// -0.21), the forearm's place in RestPosition.
Mesh UpperArm(const Look& l) {
    Assembly a;
    a.Add(FacetedSphere(0.06f, 1, l.shirt), {-0.005f, -0.01f, 0});
    const Vec3 sleeve[] = {{-0.005f, -0.01f, 0}, {-0.02f, -0.1f, 0}};
    const float sleeveR[] = {0.058f, 0.052f};
    a.Add(Tube(sleeve, sleeveR, 8, l.shirt));
    const Vec3 arm[] = {{-0.015f, -0.08f, 0}, {-0.03f, -0.21f, 0}};
    const float armR[] = {0.04f, 0.036f};
    a.Add(Tube(arm, armR, 7, l.skin));
    return Finished(std::move(a), "upper arm");
}

// The ball at the origin fills the elbow when the arm bends. The tube ends at (-0.01, -0.19),
// where RestPosition puts the hand.
Mesh LowerArm(const Look& l) {
    Assembly a;
    a.Add(FacetedSphere(0.037f, 1, l.skin));
    const Vec3 arm[] = {{0, 0, 0}, {-0.01f, -0.19f, 0}};
    const float armR[] = {0.036f, 0.031f};
    a.Add(Tube(arm, armR, 7, l.skin));
    return Finished(std::move(a), "lower arm");
}

Mesh Hand(const Look& l) {
    Assembly a;
    a.Add(FacetedSphere(0.05f, 1, l.skin), {0, -0.045f, 0.005f}, {}, {0.62f, 1.0f, 0.95f});
    a.Add(FacetedSphere(0.021f, 1, l.skin), {0.022f, -0.03f, 0.03f}, {}, {1, 1.3f, 1});  // thumb, inwards
    a.Add(FacetedSphere(0.03f, 1, l.skinShade), {0, -0.085f, 0.008f}, {}, {0.6f, 0.8f, 0.9f});
    return Finished(std::move(a), "hand");
}

// The thigh ends at -0.3, which repeats kThighLength as a plain number: a change in the header
// must be made here too. The boy's wider trouser leg covers it down to -0.16.
Mesh UpperLeg(CharacterKind kind, const Look& l) {
    Assembly a;
    const Vec3 thigh[] = {{0, 0.02f, 0}, {0, -0.3f, 0}};
    const float thighR[] = {0.062f, 0.05f};
    a.Add(Tube(thigh, thighR, 8, l.skin));
    if (kind == CharacterKind::Boy) {
        const Vec3 leg[] = {{0, 0.03f, 0}, {-0.005f, -0.16f, 0}};
        const float legR[] = {0.074f, 0.07f};
        a.Add(Tube(leg, legR, 8, l.lower));
    }
    return Finished(std::move(a), "upper leg");
}

Mesh LowerLeg(const Look& l) {
    Assembly a;
    a.Add(FacetedSphere(0.05f, 1, l.skin));
    const Vec3 shin[] = {{0, 0, 0}, {0, -0.28f, 0}};
    const float shinR[] = {0.048f, 0.04f};
    a.Add(Tube(shin, shinR, 8, l.skin));
    // The sock's radius of 0.045 is outside the shin's, about 0.042 here, and it goes down to
    // -0.29, the shin's full length, so it closes the gap to the shoe.
    const Vec3 sock[] = {{0, -0.2f, 0}, {0, -0.29f, 0}};
    a.Add(Tube(sock, 0.045f, 8, l.sock));
    return Finished(std::move(a), "lower leg");
}

Mesh Foot(const Look& l) {
    Assembly a;
    a.Add(BevelBox({0.095f, 0.075f, 0.19f}, 0.032f, l.shoe), {0, -0.02f, 0.035f});
    // The sole has to agree with the rig's numbers for keeping feet on the ground: its underside
    // is at -0.047 - 0.013 = -0.06, its tip at 0.035 + 0.1 = 0.135 and its heel at 0.035 - 0.1 =
    // -0.065.
    a.Add(BevelBox({0.1f, 0.026f, 0.2f}, 0.011f, l.sole), {0, -0.047f, 0.035f});
    a.Add(BevelBox({0.06f, 0.012f, 0.05f}, 0.005f, l.sole), {0, 0.02f, 0.06f});  // laces
    return Finished(std::move(a), "foot");
}

using PartMeshes = std::array<engine::MeshPtr, kCharacterBoneCount>;

// Builds the seventeen meshes in the order of the bone table, so that BuildCharacter can pair part
// and bone by index.
PartMeshes MakeParts(CharacterKind kind) {
    const Look l = LookOf(kind);
    PartMeshes parts;
    auto share = [](Mesh m) { return std::make_shared<const Mesh>(std::move(m)); };
    // The name must be one from character_bones: for another the look-up gives -1, which is no
    // place in the array.
    auto set = [&](const char* bone, engine::MeshPtr mesh) { parts[CharacterBoneIndex(bone)] = std::move(mesh); };
    namespace b = character_bones;
    set(b::kHips, share(Hips(kind, l)));
    set(b::kSpine, share(Spine(kind, l)));
    set(b::kChest, share(Chest(kind, l)));
    set(b::kNeck, share(Neck(l)));
    set(b::kHead, share(Head(kind, l)));
    // These stay plain meshes for a while because each is used twice, once copied as the left limb
    // and once mirrored as the right.
    const Mesh upperArm = UpperArm(l), lowerArm = LowerArm(l), hand = Hand(l);
    const Mesh upperLeg = UpperLeg(kind, l), lowerLeg = LowerLeg(l), foot = Foot(l);
    set(b::kUpperArmL, share(upperArm));
    set(b::kLowerArmL, share(lowerArm));
    set(b::kHandL, share(hand));
    set(b::kUpperArmR, share(Mirrored(upperArm)));
    set(b::kLowerArmR, share(Mirrored(lowerArm)));
    set(b::kHandR, share(Mirrored(hand)));
    set(b::kUpperLegL, share(upperLeg));
    set(b::kLowerLegL, share(lowerLeg));
    set(b::kFootL, share(foot));
    set(b::kUpperLegR, share(Mirrored(upperLeg)));
    set(b::kLowerLegR, share(Mirrored(lowerLeg)));
    set(b::kFootR, share(Mirrored(foot)));
    return parts;
}

// The first call builds both sets, whichever kind was asked for; later calls return the stored
// ones. Figures of one kind share these meshes, which stay alive until the program ends.
const PartMeshes& PartsOf(CharacterKind kind) {
    static const PartMeshes boy = MakeParts(CharacterKind::Boy);
    static const PartMeshes girl = MakeParts(CharacterKind::Girl);
    return kind == CharacterKind::Boy ? boy : girl;
}

}  // namespace

std::string_view CharacterName(CharacterKind kind) {
    return kind == CharacterKind::Boy ? "Boy" : "Girl";
}

// Creates an object per bone under the figure, places it at rest and gives it the mesh of the same
// index. Only the objects are new on each call; meshes and controller are shared.
engine::GameObject& BuildCharacter(engine::World& world, CharacterKind kind, engine::Transform* parent) {
    const PartMeshes& parts = PartsOf(kind);
    engine::GameObject& figure = world.CreateObject(std::string(CharacterName(kind)), parent);
    figure.tag = "Player";
    std::array<engine::Transform*, kCharacterBoneCount> made{};
    for (int i = 0; i < kCharacterBoneCount; ++i) {
        const CharacterBone& bone = CharacterBones()[i];
        // The parent-first order of the table means that made[bone.parent] is already filled here.
        // Only the hips, with parent -1, hang from the figure itself.
        engine::Transform* under = bone.parent < 0 ? &figure.transform() : made[bone.parent];
        engine::GameObject& object = world.CreateObject(bone.name, under);
        object.layer = figure.layer;
        object.transform().SetLocalPosition(RestPosition(kind, i));
        object.AddComponent<engine::MeshRenderer>(parts[i]);
        made[i] = &object.transform();
    }
    // Added after the loop, when the bones that the animator finds by name are in place.
    figure.AddComponent<engine::Animator>(MakeCharacterController());
    return figure;
}

}  // namespace filiz
