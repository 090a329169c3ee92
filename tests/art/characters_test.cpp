/*
 * Checks the two child figures at three levels: the built object tree and its outline, the
 * animation clips sampled by themselves, and the state machine that chooses and blends them. The
 * figure tests build a character in a World and step it before they measure the renderers in world
 * space. The controller tests need no world: they set parameters on an AnimatorPlayback, advance
 * it in fixed frames and read the state's name or the pose. The parameters keep their values
 * between advances, so within a test the order of the calls is part of the scenario.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/characters/character_rig.h"
#include "art/characters/characters.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_playback.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "figure_checks.h"

using namespace engine;
using namespace filiz;

namespace {

// The build test runs over this list, so a new kind of character is covered there once it is added
// here.
constexpr CharacterKind kKinds[] = {CharacterKind::Boy, CharacterKind::Girl};

using filiz::testing::FigureBounds;
using filiz::testing::FindChild;

/// The widest reach sideways of the figure's corners between two heights, metres from its middle.
float HalfWidth(const GameObject& figure, float low, float high) {
    // Stays 0 when no corner falls between the heights. Only corners count, so a long triangle
    // that crosses the band with its corners outside it adds nothing.
    float widest = 0;
    for (MeshRenderer* r : figure.GetComponentsInChildren<MeshRenderer>()) {
        const Mat4 world = r->transform().LocalToWorld();
        for (const Vertex& v : r->mesh->vertices) {
            // World space is measured from x = 0, so the result is a half width only while the
            // figure stands at the world's origin, as it does in these tests.
            const Vec3 p = Vec3(world * Vec4(v.position, 1));
            if (p.y >= low && p.y <= high) widest = std::max(widest, std::abs(p.x));
        }
    }
    return widest;
}

// Takes the lower of the two feet in world space, so a result near 0 means at least one sole is at
// the ground, whatever the other foot does.
float LowestSole(const GameObject& figure) {
    float lowest = 1e9f;
    for (const char* foot : {character_bones::kFootL, character_bones::kFootR})
        lowest = std::min(lowest, FindChild(figure, foot)->GetComponent<MeshRenderer>()->bounds().min.y);
    return lowest;
}

float AngleBetween(Quat a, Quat b) {
    // The dot product of two unit quaternions is the cosine of half the angle, hence the 2: a dot
    // of 0.7071 gives 45 degrees, doubled to 90. The abs is there because q and -q are the same
    // rotation, and the min because rounding can push the dot just above 1, where acos gives NaN.
    return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))) * kRadToDeg;
}

}  // namespace

TEST(Characters, EveryBoneIsANamedChildWithItsPartAndTheFigureIsAChildOfTheRightSize) {
    for (CharacterKind kind : kKinds) {
        SCOPED_TRACE(std::string(CharacterName(kind)));
        World world;
        GameObject& holder = world.CreateObject("rig");
        GameObject& figure = BuildCharacter(world, kind, &holder.transform());
        EXPECT_EQ(figure.name, CharacterName(kind));
        EXPECT_EQ(&figure.transform().parent()->gameObject(), &holder);
        world.Step(0.02f);

        for (const CharacterBone& bone : CharacterBones()) {
            GameObject* object = FindChild(figure, bone.name);
            // An ASSERT, since the lines below dereference the object.
            ASSERT_NE(object, nullptr) << bone.name;
            EXPECT_NE(object->GetComponent<MeshRenderer>(), nullptr) << bone.name;
            const GameObject& expectedParent =
                bone.parent < 0 ? figure : *FindChild(figure, CharacterBones()[bone.parent].name);
            // A negative parent index marks a bone that hangs straight from the figure; any other
            // index points into CharacterBones(). Comparing addresses checks the real object tree
            // and not just the names.
            EXPECT_EQ(&object->transform().parent()->gameObject(), &expectedParent) << bone.name;
        }
        // The animator is there; the body and the capsule are the rig's to add.
        auto* animator = figure.GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        // Compares pointers, so MakeCharacterController must hand out the same shared controller
        // at each call; an equal copy would fail here.
        EXPECT_EQ(animator->controller(), MakeCharacterController().get());
        EXPECT_EQ(figure.GetComponentInChildren<Rigidbody>(), nullptr);
        EXPECT_EQ(figure.GetComponentInChildren<Collider>(), nullptr);

        const Bounds b = FigureBounds(figure);
        EXPECT_NEAR(b.max.y, kChildHeight, 0.04f);
        EXPECT_NEAR(LowestSole(figure), 0, 0.01f);
        // A large head: a fifth of the height or more, as children's toys have.
        const Bounds head = FindChild(figure, character_bones::kHead)->GetComponent<MeshRenderer>()->bounds();
        // The size is taken along y in world space, so this holds for a head that is upright in
        // the pose after the first step.
        EXPECT_GT(head.Size().y, kChildHeight * 0.2f);
        // Facing +z: the eyes are in front of the head's middle.
        EXPECT_GT(head.max.z, -head.min.z);
    }
}

TEST(Characters, TheBoyAndTheGirlDifferInOutline) {
    World world;
    // Both figures stand at the origin and overlap. That does no harm, as HalfWidth looks only at
    // the renderers under the figure it is given.
    GameObject& boy = BuildCharacter(world, CharacterKind::Boy);
    GameObject& girl = BuildCharacter(world, CharacterKind::Girl);
    world.Step(0.02f);
    // The girl's skirt flares wide above the knees, where the boy shows two legs in shorts.
    EXPECT_GT(HalfWidth(girl, 0.45f, 0.55f), HalfWidth(boy, 0.45f, 0.55f) + 0.06f);
    // Her bunches stand out beside her head.
    EXPECT_GT(HalfWidth(girl, 1.15f, 1.4f), HalfWidth(boy, 1.15f, 1.4f) + 0.06f);
    // His shoulders are broader.
    EXPECT_GT(HalfWidth(boy, 0.95f, 1.1f), HalfWidth(girl, 0.95f, 1.1f) + 0.015f);
}

TEST(Characters, LoopingClipsMeetThemselvesAtTheSeam) {
    const CharacterClip loops[] = {CharacterClip::Idle,       CharacterClip::Walk,       CharacterClip::Run,
                                   CharacterClip::Sprint,     CharacterClip::StrafeLeft, CharacterClip::StrafeRight,
                                   CharacterClip::StrafeBack, CharacterClip::Fall};
    for (CharacterClip which : loops) {
        const ClipPtr clip = MakeCharacterClip(which);
        SCOPED_TRACE(clip->name);
        ASSERT_TRUE(clip->loop);
        // Every looping clip carries one track for each bone, so none leaves a bone without a
        // pose.
        EXPECT_EQ(clip->tracks.size(), static_cast<size_t>(kCharacterBoneCount));
        // The step is a sixtieth of the clip's own length, not of a second, so short and long
        // clips are sampled equally finely.
        const float h = clip->length / 60;
        for (const BoneTrack& track : clip->tracks) {
            // The largest change over one small step inside the clip bounds what the seam may show.
            float largestStep = 0, largestMove = 0;
            // The last pair compared is 58h and 59h. The step from 59h to the end is left out, so
            // a jump at the seam cannot raise the limit it is judged by.
            for (int i = 0; i < 59; ++i) {
                const BonePose a = clip->SampleTrack(track, i * h), b = clip->SampleTrack(track, (i + 1) * h);
                largestStep = std::max(largestStep, AngleBetween(a.rotation, b.rotation));
                largestMove = std::max(largestMove, glm::length(a.position - b.position));
            }
            // The two samples lie half a step before the end and half a step after it, which
            // WrapTime brings back to h/2. They are one whole step apart, like the pairs above, so
            // the changes can be compared directly.
            const BonePose end = clip->SampleTrack(track, clip->WrapTime(clip->length - h * 0.5f));
            const BonePose start = clip->SampleTrack(track, clip->WrapTime(clip->length + h * 0.5f));
            // The half degree, and the millimetre below, leave room for rounding on bones that
            // hardly move, where the largest step is close to zero.
            EXPECT_LE(AngleBetween(end.rotation, start.rotation), largestStep + 0.5f) << track.bone;
            EXPECT_LE(glm::length(end.position - start.position), largestMove + 0.001f) << track.bone;
        }
    }
    for (CharacterClip once : {CharacterClip::Jump, CharacterClip::JumpMove, CharacterClip::Land})
        EXPECT_FALSE(MakeCharacterClip(once)->loop);
}

TEST(Characters, GaitsKeepAFootOnTheGroundAndRunsLeaveIt) {
    struct Case {
        float magnitude;
        float lowestAllowed, highestAllowed;  // of the lower sole through a whole cycle, metres
    };
    // Walking and standing always keep a sole at the ground; a run and a sprint have flight between steps.
    const Case cases[] = {{0, -0.015f, 0.015f}, {0.5f, -0.015f, 0.02f}, {1, -0.015f, 0.09f}, {1.5f, -0.015f, 0.12f}};
    World world;
    GameObject& figure = BuildCharacter(world, CharacterKind::Girl);
    auto* animator = figure.GetComponent<Animator>();
    world.Step(0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        // Set once for each case: the value holds through all 24 samples below.
        animator->SetFloat(character_params::kInputMagnitude, c.magnitude);
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < 24; ++i) {
            // Starts the state at a fraction of its cycle, so 24 even samples cover the whole
            // stride however long the clip is.
            animator->Play("Free Locomotion", i / 24.0f);
            // A step is needed for the new pose to reach the bones, and a tenth of a millisecond
            // is short enough to leave the phase practically where Play put it.
            world.Step(1e-4f);
            low = std::min(low, LowestSole(figure));
            high = std::max(high, LowestSole(figure));
        }
        EXPECT_GE(low, c.lowestAllowed);
        // The upper bound is on the lower sole, so it limits how far both feet are off the ground
        // together: 2 cm in a walk, 9 cm in a run and 12 cm in a sprint.
        EXPECT_LE(high, c.highestAllowed);
    }
}

TEST(CharacterController, HasEveryParameterThatTheCharacterControllerDrives) {
    const ControllerPtr controller = MakeCharacterController();
    AnimatorPlayback playback(controller);
    const std::pair<std::string_view, ParameterType> expected[] = {
        {character_params::kInputHorizontal, ParameterType::Float},
        {character_params::kInputVertical, ParameterType::Float},
        {character_params::kInputMagnitude, ParameterType::Float},
        {character_params::kIsGrounded, ParameterType::Bool},
        {character_params::kIsStrafing, ParameterType::Bool},
        {character_params::kIsSprinting, ParameterType::Bool},
        {character_params::kGroundDistance, ParameterType::Float},
    };
    for (auto [name, type] : expected) {
        const auto it = std::find_if(controller->parameters.begin(), controller->parameters.end(),
                                     [&](const AnimatorParameter& p) { return p.name == name; });
        // Must stop the test on a miss, as the next line dereferences the iterator.
        ASSERT_NE(it, controller->parameters.end()) << name;
        EXPECT_EQ(it->type, type) << name;
    }
    // The jump states are entered by name through CrossFade and not by a parameter, so the names
    // must exist in the controller.
    EXPECT_TRUE(playback.HasState(character_params::kJumpState));
    EXPECT_TRUE(playback.HasState(character_params::kJumpMoveState));
    // A character starts on the ground.
    EXPECT_TRUE(playback.GetBool(character_params::kIsGrounded));
}

TEST(CharacterController, InputMagnitudeAtEachCapPlaysThatGaitAlone) {
    const std::pair<float, CharacterClip> caps[] = {{0, CharacterClip::Idle},
                                                    {character_params::kWalkMagnitude, CharacterClip::Walk},
                                                    {character_params::kRunMagnitude, CharacterClip::Run},
                                                    {character_params::kSprintMagnitude, CharacterClip::Sprint}};
    for (auto [magnitude, which] : caps) {
        SCOPED_TRACE(magnitude);
        // A new playback for each gait, so no blend from the one before is left in the pose.
        AnimatorPlayback playback(MakeCharacterController());
        playback.SetFloat(character_params::kInputMagnitude, magnitude);
        playback.Play("Free Locomotion", 0.3f);
        // A zero-length update works out the pose without moving time on, so it can be compared
        // with the clip at exactly 0.3 of its length.
        playback.Update(0);
        const ClipPtr clip = MakeCharacterClip(which);
        for (const char* bone : {character_bones::kUpperLegL, character_bones::kUpperArmR, character_bones::kSpine}) {
            const auto& names = playback.BoneNames();
            // BoneNames and Pose share their order, so the index found in one is used in the
            // other. A missing bone gives names.size(), which the ASSERT catches before Pose is
            // indexed.
            const size_t at = std::find(names.begin(), names.end(), bone) - names.begin();
            ASSERT_LT(at, names.size());
            const BonePose want = clip->SampleTrack(*clip->FindTrack(bone), clip->length * 0.3f);
            // Half a degree leaves no room for a visible share of a neighbouring gait in the
            // blend. A leg, an arm and the spine stand for the whole body.
            EXPECT_LT(AngleBetween(playback.Pose()[at].rotation, want.rotation), 0.5f) << bone;
        }
    }
}

namespace {

/// Runs the state machine for `seconds` in frames of 1/60 s.
void Advance(AnimatorPlayback& playback, float seconds) {
    // Adding a half rounds to the nearest frame, so a product that falls just under a whole number
    // does not lose one: 0.25 s gives 15.5, cut to 15 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) playback.Update(1 / 60.0f);
}

}  // namespace

TEST(CharacterController, StrafingStepsSidewaysForwardOrBackByTheInput) {
    AnimatorPlayback playback(MakeCharacterController());
    // A few frames in the starting state first, to show that strafing is entered from free
    // locomotion.
    Advance(playback, 0.1f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Free Locomotion"));
    playback.SetBool(character_params::kIsStrafing, true);
    Advance(playback, 0.5f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Strafe Sideways"));
    playback.SetFloat(character_params::kInputVertical, 0.9f);
    Advance(playback, 0.5f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Strafe Forward"));
    // Between the two thresholds it stays where it is, so a diagonal does not flicker.
    playback.SetFloat(character_params::kInputVertical, 0.35f);
    // The same 0.35 must not leave Strafe Forward although 0.9 was needed to show it entered, so
    // the thresholds for entering and leaving have to differ.
    Advance(playback, 0.5f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Strafe Forward"));
    playback.SetFloat(character_params::kInputVertical, -0.9f);
    // Forward to backward gets twice the time of the other changes. Only the state it ends in is
    // checked, not the way there.
    Advance(playback, 1.0f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Strafe Backward"));
    // The vertical input is still -0.9 here, so clearing the strafing flag alone must be enough to
    // leave.
    playback.SetBool(character_params::kIsStrafing, false);
    Advance(playback, 0.5f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Free Locomotion"));
}

TEST(CharacterController, AJumpLandsWhenTheGroundIsNearAgain) {
    for (std::string_view jump : {character_params::kJumpState, character_params::kJumpMoveState}) {
        SCOPED_TRACE(std::string(jump));
        AnimatorPlayback playback(MakeCharacterController());
        Advance(playback, 0.1f);
        playback.CrossFade(jump, 0.1f);
        // Leaving the ground: the ground is still near for the first steps of the push.
        playback.SetFloat(character_params::kGroundDistance, 0.02f);
        // Longer than the 0.1 s cross-fade, so the jump is the current state by now. Grounded is
        // still true and the ground 2 cm away, and neither may end the jump this early.
        Advance(playback, 0.2f);
        EXPECT_TRUE(playback.CurrentStateInfo().IsName(jump));
        playback.SetBool(character_params::kIsGrounded, false);
        playback.SetFloat(character_params::kGroundDistance, 1.2f);
        Advance(playback, 1.0f);
        EXPECT_TRUE(playback.CurrentStateInfo().IsName("Fall")) << playback.CurrentStateInfo().name;
        // Within the grounded band but not yet down: still falling.
        playback.SetBool(character_params::kIsGrounded, true);
        playback.SetFloat(character_params::kGroundDistance, 0.2f);
        // Being grounded is not enough to land: at 0.2 m the fall goes on, and only the distance
        // of 0 set next brings the landing. The landing threshold therefore lies between the two.
        Advance(playback, 0.2f);
        EXPECT_TRUE(playback.CurrentStateInfo().IsName("Fall"));
        playback.SetFloat(character_params::kGroundDistance, 0.0f);
        Advance(playback, 0.2f);
        EXPECT_TRUE(playback.CurrentStateInfo().IsName("Land"));
        // No parameter changes here; the landing has to run out and return to locomotion by
        // itself.
        Advance(playback, 0.8f);
        EXPECT_TRUE(playback.CurrentStateInfo().IsName("Free Locomotion"));
    }
}

TEST(CharacterController, AShortHopLandsWithoutFalling) {
    AnimatorPlayback playback(MakeCharacterController());
    Advance(playback, 0.1f);
    playback.CrossFade(character_params::kJumpState, 0.1f);
    // Onto a step: the ground never went out of the grounded band.
    playback.SetFloat(character_params::kGroundDistance, 0.15f);
    // Grounded is never cleared in this test, so the jump has no reason to pass into Fall, and
    // 0.15 m is still too far to land.
    Advance(playback, 0.3f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName(character_params::kJumpState));
    playback.SetFloat(character_params::kGroundDistance, 0.0f);
    Advance(playback, 0.25f);
    // A quarter of a second may catch the landing itself or a blend into or out of it, so either
    // is accepted.
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Land") || playback.IsInTransition());
    Advance(playback, 1.0f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Free Locomotion"));
}

TEST(CharacterController, WalkingOffAnEdgeFalls) {
    AnimatorPlayback playback(MakeCharacterController());
    // Starts from a run and never calls CrossFade, so the fall must come from locomotion itself
    // once the ground is lost.
    playback.SetFloat(character_params::kInputMagnitude, 1);
    Advance(playback, 0.3f);
    playback.SetBool(character_params::kIsGrounded, false);
    playback.SetFloat(character_params::kGroundDistance, 2);
    // Half a second is enough for the change to finish, so Fall is the current state and not just
    // the target of a blend.
    Advance(playback, 0.5f);
    EXPECT_TRUE(playback.CurrentStateInfo().IsName("Fall"));
}
