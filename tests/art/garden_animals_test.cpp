// The garden's animals and the fire's props: each animal is a sound figure of the size it claims, standing on
// the ground, whose every clip moves bones it has; its walk swings its legs and its alarm is its own state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/models/garden/animals.h"
#include "art/models/garden/fire_props.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "figure_checks.h"
#include "mesh_checks.h"

using namespace engine;
using namespace filiz;

namespace {

using filiz::testing::FigureBounds;
using filiz::testing::FindChild;

// The angle in degrees of the turn that leads from one rotation to the other. A quaternion and its
// negative are the same rotation, so the sign of the dot product is dropped, and rounding can lift
// it just over 1, where acos gives NaN, hence the min. The dot is the cosine of half the angle:
// 0.9914 gives 7.5 degrees, doubled to 15.
float AngleBetween(const Quat& a, const Quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class GardenAnimal : public ::testing::TestWithParam<AnimalKind> {};

TEST_P(GardenAnimal, IsASoundFigureOfItsSizeStandingOnTheGround) {
    World world;
    GameObject& figure = BuildAnimal(world, GetParam());
    EXPECT_EQ(figure.name, AnimalName(GetParam()));
    int parts = 0;
    for (MeshRenderer* r : figure.GetComponentsInChildren<MeshRenderer>()) {
        EXPECT_EQ(filiz::testing::SoundnessProblems(*r->mesh), "") << r->gameObject().name;
        ++parts;
    }
    EXPECT_GE(parts, 5) << "a body, a head and limbs at least";
    // The box is measured after a step of the world, not on the figure as it was just built.
    world.Step(0.02f);
    const Bounds b = FigureBounds(figure);
    const Vec3 size = AnimalSize(GetParam());
    EXPECT_NEAR(b.min.y, 0, 0.04f) << "it stands on its feet, neither sunk nor floating";
    // Each side may be off by 30 percent of its claim, so a claimed length of 1 passes from 0.7 to
    // 1.3.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(b.Size()[axis], size[axis], size[axis] * 0.3f) << "axis " << axis;
    // The reach in front of the origin must exceed half the reach behind it: a rear at z = -0.6
    // needs a front beyond 0.3.
    EXPECT_GT(b.max.z, -b.min.z * 0.5f) << "its head is at the front, towards +z";
}

TEST_P(GardenAnimal, ItsClipsMoveItsOwnBonesAndItsWalkSwingsTheLegs) {
    World world;
    GameObject& figure = BuildAnimal(world, GetParam());
    // Tracks name their bones as text, so a misspelt one shows up only by looking it up. FindChild
    // searches below the figure and not the figure itself, so a track that names the root fails
    // here too.
    for (AnimalClip which : {AnimalClip::Idle, AnimalClip::Walk, AnimalClip::Alarm}) {
        const ClipPtr clip = MakeAnimalClip(GetParam(), which);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->loop);
        for (const BoneTrack& track : clip->tracks) EXPECT_NE(FindChild(figure, track.bone), nullptr) << track.bone;
    }
    // At a walk, some leg turns well away from where it stood at rest, and back.
    auto* animator = figure.GetComponent<Animator>();
    // The stork's leg is looked up under another name than that of the other kinds.
    GameObject* leg = FindChild(figure, GetParam() == AnimalKind::Stork ? "Leg.L" : "Leg.BL");
    ASSERT_NE(leg, nullptr);
    animator->SetFloat(animal_params::kSpeed, 1);
    // Copied before the first step, as the steps below turn the leg.
    const Quat rest = leg->transform().localRotation();
    float widest = 0;
    // Two seconds of walking. The widest angle is kept because the leg swings back through its
    // rest, and a single frame could catch it there.
    for (int i = 0; i < 120; ++i) {
        world.Step(1.0f / 60);
        widest = std::max(widest, AngleBetween(rest, leg->transform().localRotation()));
    }
    EXPECT_GT(widest, 15.0f);

    animator->SetBool(animal_params::kAlarmed, true);
    // The speed is still 1, so the alarm has to win over the walk, and within 40 steps, two thirds
    // of a second.
    for (int i = 0; i < 40; ++i) world.Step(1.0f / 60);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(animal_params::kAlarmState));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GardenAnimal, ::testing::ValuesIn(kAllAnimals),
                         [](const ::testing::TestParamInfo<AnimalKind>& info) {
                             return std::string(AnimalName(info.param));
                         });

/// The part's corners where they are now, in the world: tight, where a box turned with the part would not be.
Bounds PartBounds(const GameObject& figure, std::string_view bone) {
    // The bone must exist and carry a MeshRenderer of its own, as both lookups are dereferenced at
    // once.
    const MeshRenderer& r = *FindChild(figure, bone)->GetComponent<MeshRenderer>();
    const Mat4 world = r.transform().LocalToWorld();
    Bounds b;
    bool first = true;
    for (const Vertex& v : r.mesh->vertices) {
        const Vec3 p = Vec3(world * Vec4(v.position, 1));
        // The first corner starts the box, so that a default Bounds adds no point of its own.
        if (first) b = {p, p};
        b.Encapsulate(p);
        first = false;
    }
    return b;
}

TEST(GardenStork, FoldsItsWingsAlongItsBodyAtRestAndSpreadsThemWhenAlarmed) {
    World world;
    GameObject& stork = BuildAnimal(world, AnimalKind::Stork);
    world.Step(1.0f / 60);
    const Bounds body = PartBounds(stork, "Body");
    for (const char* wing : {"Wing.L", "Wing.R"}) {
        SCOPED_TRACE(wing);
        const Bounds w = PartBounds(stork, wing);
        EXPECT_LT(w.max.y, body.max.y + 0.08f) << "folded, it does not stand up over the back";
        // Measured from x = 0, taken as the middle of the body: for a body 0.3 wide neither wing
        // may pass 0.27 on either side.
        EXPECT_LT(std::max(std::abs(w.min.x), std::abs(w.max.x)), body.Size().x / 2 + 0.12f) << "nor out at the side";
        EXPECT_GT(w.min.y, body.min.y - 0.15f) << "nor hang down to the legs";
    }
    stork.GetComponent<Animator>()->SetBool(animal_params::kAlarmed, true);
    float reach = 0;
    for (int i = 0; i < 90; ++i) {
        world.Step(1.0f / 60);
        // The left wing opens towards -x, so its reach is the negated minimum. The largest over a
        // second and a half counts, since a flapping wing is drawn in again between beats.
        reach = std::max(reach, -PartBounds(stork, "Wing.L").min.x);
    }
    EXPECT_GT(reach, 0.5f) << "flapping, the wings open out to the sides";
}

TEST(FireProps, TheWoodAndTheScorchAreSoundAndLieOnTheGround) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        const Mesh wood = MakeFireWood(seed);
        EXPECT_EQ(filiz::testing::SoundnessProblems(wood), "");
        Bounds b = wood.ComputeBounds();
        EXPECT_NEAR(b.min.y, 0, 0.05f);
        EXPECT_LE(std::max(b.Size().x, b.Size().z), kFireWoodSpan * 1.3f);
        EXPECT_GT(b.Size().y, 0.3f) << "branches lean together over the embers";
    }
    const Mesh patch = MakeScorchedPatch(2, 5);
    EXPECT_EQ(filiz::testing::SoundnessProblems(patch), "");
    EXPECT_LT(patch.ComputeBounds().Size().y, 0.05f);
    // The 2 passed in works as a radius, so the patch is about 4 across, with 0.6 left for a
    // ragged rim.
    EXPECT_NEAR(patch.ComputeBounds().Size().x, 4, 0.6f);
}

}  // namespace
