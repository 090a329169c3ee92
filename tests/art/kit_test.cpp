/*
 * Tests the kit that the models are built from: the basic solids, the operations that change a
 * mesh, and the darkening of corners with its cache on disk. The solids are held against volumes
 * worked out by hand, since one number shows a flipped face, a missing cap and a wrong size alike.
 * The operations are then checked for what they must leave unchanged: soundness, closedness and,
 * for all but the jitter, volume. The cache test runs as one sequence on a folder of its own,
 * where each step relies on the entry that the step before left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "art/kit/assembly.h"
#include "art/kit/corner_darkening.h"
#include "art/kit/operations.h"
#include "art/kit/shapes.h"
#include "art/palette.h"
#include "engine/core/bake_cache.h"
#include "mesh_checks.h"
#include "temp_dir.h"

namespace filiz {
namespace {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
using testing::IsClosed;
using testing::SignedVolume;
using testing::SoundnessProblems;

// One solid with its expected measures. The tolerance belongs to the row because round shapes are
// made of flat facets and miss the ideal volume by more than boxes do.
struct ShapeCase {
    const char* name;
    std::function<Mesh()> make;
    Vec3 size;     // of the bounds
    float volume;  // expected, with the tolerance below
    float tolerance;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Every solid must come out closed, outward and of the size and volume asked for: a face wound the wrong way or a
// missing cap shows up as a wrong or negative volume or an open edge.
TEST_P(ShapeTest, IsClosedOutwardAndOfTheRightSize) {
    const ShapeCase& c = GetParam();
    const Mesh mesh = c.make();
    EXPECT_EQ(SoundnessProblems(mesh), "");
    // The volume below means something only for a closed surface, so read a failure here first.
    EXPECT_TRUE(IsClosed(mesh));
    EXPECT_NEAR(SignedVolume(mesh), c.volume, c.tolerance);
    const Vec3 size = mesh.ComputeBounds().Size();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], c.size[k], 1e-3f) << "axis " << k;
}

// Listed counter-clockwise, with the inward corner at (1, 1). The area is a 2 by 1 slab plus a 1
// by 1 square.
const Vec2 kL[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // concave, area 3
// The three points lie on one line, so the tube around them is a plain cylinder of length 2 whose
// volume is known.
const Vec3 kBend[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
const float kPi = engine::kPi;

INSTANTIATE_TEST_SUITE_P(
    Kit, ShapeTest,
    ::testing::Values(
        ShapeCase{"box",
                  [] {
                      return BevelBox({2, 1, 3}, 0, palette::kWall);
                  },
                  {2, 1, 3},
                  6,
                  1e-4f},
        // A chamfer of b removes b*b/2 along the straight part of each edge and 5/6 of b cubed at each corner.
        ShapeCase{"bevel_box",
                  [] {
                      // The straight part of an edge is the side less two bevels: 1.8, 0.8 and
                      // 2.8, four edges of each. That takes away 0.108 along the edges and 0.0067
                      // at the corners, which leaves 5.8853.
                      return BevelBox({2, 1, 3}, 0.1f, palette::kWall);
                  },
                  {2, 1, 3},
                  6 - 0.005f * 4 * (1.8f + 0.8f + 2.8f) - 8 * 0.001f * 5 / 6,
                  1e-4f},
        ShapeCase{"bevel_clamped",
                  [] {
                      // A bevel of 5 cannot fit a box 0.2 thick and has to be cut down. How far is
                      // left open: the volume may be anything from 0 to 0.2, the full box, but the
                      // outer size must hold.
                      return BevelBox({1, 0.2f, 1}, 5, palette::kWall);
                  },
                  {1, 0.2f, 1},
                  0.1f,
                  0.1f},
        ShapeCase{"lathe_cylinder",
                  [] {
                      // Profile points are radius and height. A 96-sided polygon with its corners
                      // on the unit circle has an area of 3.1394, so the volume comes to 6.279
                      // against 6.283, within the tolerance.
                      return Lathe({{1, 0}, {1, 2}}, 96, palette::kStone);
                  },
                  {2, 2, 2},
                  2 * kPi,
                  0.01f},
        ShapeCase{"lathe_cone",
                  [] {
                      // A third of base times height: pi * 3 / 3.
                      return Lathe({{1, 0}, {0, 3}}, 96, palette::kStone);
                  },
                  {2, 3, 2},
                  kPi,
                  0.01f},
        ShapeCase{"lathe_overhang",
                  [] {
                      // A stem of radius 0.2 and height 1 gives 0.04 pi, and the cone on it, of
                      // radius 1 and height 0.5, gives pi * 0.5 / 3. The profile steps outwards at
                      // height 1, so the ring under the cone must face down.
                      return Lathe({{0, 0}, {0.2f, 0}, {0.2f, 1}, {1, 1}, {0, 1.5f}}, 96, palette::kStone);
                  },
                  {2, 1.5f, 2},
                  kPi*(0.04f + 0.5f / 3),
                  0.01f},
        ShapeCase{"extrude_concave",
                  [] { return Extrude(std::span<const Vec2>(kL), 0.5f, 0, palette::kWood); },
                  {2, 2, 0.5f},
                  1.5f,
                  1e-4f},
        ShapeCase{"extrude_bevelled",
                  [] { return Extrude(std::span<const Vec2>(kL), 0.5f, 0.05f, palette::kWood); },
                  {2, 2, 0.5f},
                  1.5f - 0.0025f * 8,
                  0.01f},
        ShapeCase{"tube",
                  [] { return Tube(std::span<const Vec3>(kBend), 0.5f, 64, palette::kWoodDark); },
                  {1, 2, 1},
                  kPi * 0.25f * 2,
                  0.01f},
        ShapeCase{"sphere", [] { return FacetedSphere(1, 3, palette::kLeaf); }, {2, 2, 2}, 4 * kPi / 3, 0.06f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kit, TubeFollowsACurveWithoutPinching) {
    const auto path = CurvePoints({0, 0, 0}, {0, 2, 0}, {2, 2, 0}, 12);
    const Mesh tube = Tube(path, 0.1f, 8, palette::kWoodDark);
    EXPECT_EQ(SoundnessProblems(tube), "");
    EXPECT_TRUE(IsClosed(tube));
    // Eight sides fill less than the circle, 0.0283 against 0.0314 in section, which the tolerance
    // has to take in as well.
    EXPECT_NEAR(SignedVolume(tube), kPi * 0.01f * 3.0f, 0.015f);  // the curve is about three metres long
}

TEST(Kit, MirrorAndTransformsKeepFacesOutward) {
    const Mesh wedge = Extrude({{0, 0}, {1, 0}, {0, 1}}, 1, 0.05f, palette::kWood);
    // Flipping one axis turns every face inside out unless its winding is reversed too; without
    // that the volume would come out negative. The wedge spans x from 0 to 1, so its mirror image
    // starts at -1.
    const Mesh mirrored = Mirrored(wedge, 0);
    EXPECT_EQ(SoundnessProblems(mirrored), "");
    EXPECT_NEAR(SignedVolume(mirrored), SignedVolume(wedge), 1e-4f);
    EXPECT_NEAR(mirrored.ComputeBounds().min.x, -1, 1e-5f);

    const Mesh both = WithMirror(wedge, 0);
    EXPECT_NEAR(SignedVolume(both), 2 * SignedVolume(wedge), 1e-4f);

    // The scales multiply to -1: the volume keeps its amount while the one negative axis flips the
    // faces, so the winding has to be put right under a rotation too.
    const Mesh squashed = Transformed(wedge, Pose({1, 2, 3}, {10, 20, 30}, {2, -1, 0.5f}));
    EXPECT_EQ(SoundnessProblems(squashed), "");
    EXPECT_NEAR(SignedVolume(squashed), SignedVolume(wedge), 1e-3f);
}

TEST(Kit, SubdivisionSplitsLongEdgesWithoutOpeningCracks) {
    Mesh box = BevelBox({5, 1, 2}, 0.1f, palette::kWall);
    // Taken first, because Subdivide changes the box in place.
    const float volume = SignedVolume(box);
    Subdivide(box, 0.7f);
    EXPECT_EQ(SoundnessProblems(box), "");
    // If an edge were split for one face and not for its neighbour, the long edge would find no
    // partner running the other way.
    EXPECT_TRUE(IsClosed(box));
    EXPECT_NEAR(SignedVolume(box), volume, 1e-3f);
    for (size_t t = 0; t < box.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k)
            ASSERT_LE(glm::length(box.vertices[box.indices[t + k]].position -
                                  box.vertices[box.indices[t + (k + 1) % 3]].position),
                      0.7f);
}

TEST(Kit, JitterIsSeededAndKeepsTheSurfaceClosed) {
    const Mesh sphere = FacetedSphere(1, 1, palette::kLeaf);
    Mesh a = sphere, b = sphere, c = sphere;
    // Flat-shaded faces keep their own copies of a shared corner, so the jitter must move all
    // copies at one point alike or the surface tears open.
    Jitter(a, Vec3(0.1f), 7);
    Jitter(b, Vec3(0.1f), 7);
    Jitter(c, Vec3(0.1f), 8);
    EXPECT_EQ(SoundnessProblems(a), "");
    EXPECT_TRUE(IsClosed(a));
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        ASSERT_EQ(a.vertices[i].position, b.vertices[i].position);
        // Each axis moves by up to 0.1, so a corner can travel the diagonal of that cube, 0.173.
        EXPECT_LE(glm::length(a.vertices[i].position - sphere.vertices[i].position), 0.1f * std::sqrt(3.0f));
    }
    float moved = 0;
    for (size_t i = 0; i < a.vertices.size(); ++i)
        moved += glm::length(a.vertices[i].position - c.vertices[i].position);
    EXPECT_GT(moved / a.vertices.size(), 0.02f);
}

TEST(Kit, CornersDarkenTowardsTheFloorAndIntoConcaveCorners) {
    // A block standing on a slab: the slab's top next to the block is hemmed in, its far corner is open.
    Assembly scene;
    // Centred at -0.1 and 0.2 thick, the slab has its top at y = 0, where the block's foot stands.
    // The block covers x and z from -0.5 to 0.5.
    scene.Add(BevelBox({4, 0.2f, 4}, 0, palette::kWallLight), {0, -0.1f, 0});
    scene.Add(BevelBox({1, 2, 1}, 0, palette::kWallLight), {0, 1, 0});
    const Mesh& raw = scene.mesh();
    // This point is 0.1 from the block's side, well within the reach of 0.5; the next one is 1.4
    // away on both axes, beyond it.
    EXPECT_GT(Enclosure(raw, {0.6f, 0, 0}, {0, 1, 0}, 0.5f), 0.2f);
    EXPECT_LT(Enclosure(raw, {1.9f, 0, 1.9f}, {0, 1, 0}, 0.5f), 0.01f);
    EXPECT_LT(Enclosure(raw, {0, 2, 0}, {0, 1, 0}, 0.5f), 0.01f);  // convex edges never darken

    CornerDarkening settings;
    // With the floor's part switched off, a difference in brightness can only come from corners.
    settings.floorReach = 0;
    // Finish consumes the scene, so raw must not be read after this.
    Mesh baked = std::move(scene).Finish("test", settings);
    EXPECT_EQ(SoundnessProblems(baked), "");
    // Several faces have a vertex at the same point, so the normal picks the face. Red stands for
    // the brightness, and -1 says that no such vertex exists, which the asserts below catch.
    auto brightnessAt = [&](Vec3 p, Vec3 n) {
        for (const engine::Vertex& v : baked.vertices)
            if (glm::length(v.position - p) < 1e-4f && glm::dot(v.normal, n) > 0.99f) return v.color.r;
        return -1.0f;
    };
    const float inCorner = brightnessAt(Vec3(0.5f, 0, 0.5f), {1, 0, 0});
    const float onTop = brightnessAt({0.5f, 2, 0.5f}, {0, 1, 0});
    ASSERT_GE(inCorner, 0);
    ASSERT_GE(onTop, 0);
    EXPECT_LT(inCorner, onTop * 0.9f);

    Mesh tower = BevelBox({1, 3, 1}, 0, palette::kWallLight);
    // The reverse of the setting above: floor only. The tower is 3 high around the origin, so its
    // foot is at -1.5.
    BakeCornerDarkening(tower, {.floorHeight = -1.5f, .cornerReach = 0});
    float low = 1, high = 0;
    for (const engine::Vertex& v : tower.vertices) {
        if (v.position.y < -1) low = std::min(low, v.color.r);
        if (v.position.y > 1) high = std::max(high, v.color.r);
    }
    EXPECT_LT(low, high * 0.8f);
    // The top lies beyond the floor's reach and must keep its paint exactly, not just nearly.
    EXPECT_FLOAT_EQ(high, palette::kWallLight.r);
}

// The bake's results are kept under the model's shape: a model made again reads them, with the very colours a
// fresh bake gives, and a damaged entry is baked again and replaced.
TEST(Kit, CornerDarkeningKeptFromAnEarlierBakeGivesTheSameColours) {
    const std::filesystem::path folder = filiz_test::OwnTempPath("corner-cache");
    // Files left by a run that was broken off would upset the exact counts of entries below.
    std::filesystem::remove_all(folder);
    const auto make = [] {
        Assembly scene;
        scene.Add(BevelBox({4, 0.2f, 4}, 0, palette::kWallLight), {0, -0.1f, 0});
        scene.Add(BevelBox({1, 2, 1}, 0, palette::kWallLight), {0, 1, 0});
        return std::move(scene).Take("test");
    };
    const auto colours = [](const Mesh& m) {
        std::vector<float> out;
        for (const engine::Vertex& v : m.vertices) out.insert(out.end(), {v.color.r, v.color.g, v.color.b});
        return out;
    };
    Mesh fresh = make();
    // The reference for everything after it, so it has to be baked before a cache is installed.
    BakeCornerDarkening(fresh);  // no cache installed

    engine::BakeCache::Install(folder);
    Mesh first = make(), second = make();
    BakeCornerDarkening(first);
    const auto entries = [&] {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path());
        return out;
    };
    // An assert, as front() on an empty list is undefined.
    ASSERT_EQ(entries().size(), 1u);
    const std::filesystem::path entry = entries().front();
    BakeCornerDarkening(second);
    EXPECT_EQ(colours(first), colours(fresh));
    EXPECT_EQ(colours(second), colours(fresh));

    const Mesh raw = make();
    const std::vector<float> enclosures = CornerEnclosures(raw, CornerDarkening{}.cornerReach);
    ASSERT_EQ(enclosures.size(), raw.vertices.size());
    // Some corner must really be enclosed, or the planted entry below would look no different from
    // the true one.
    EXPECT_GT(*std::max_element(enclosures.begin(), enclosures.end()), 0.2f);

    // The entry is what a later bake reads: put one in its place that says "open everywhere", and the model comes
    // out as if it had no corners to darken.
    const std::string name = entry.stem().string();  // corners-<key>
    // The file's name carries the key in hexadecimal after the dash: "corners-1f" would give 31.
    const uint64_t key = std::stoull(name.substr(name.find('-') + 1), nullptr, 16);
    const std::vector<float> open(raw.vertices.size(), 0.0f);
    engine::WriteCachedArray("corners", key, std::span<const float>(open));
    Mesh planted = make(), floorOnly = make();
    BakeCornerDarkening(planted);
    BakeCornerDarkening(floorOnly, {.cornerReach = 0});
    // Only the corners' share comes from the entry; the floor's darkening is still applied, hence
    // the comparison with a floor-only bake. The inequality that follows proves that the entry was
    // read and not baked anew.
    EXPECT_EQ(colours(planted), colours(floorOnly));
    EXPECT_NE(colours(planted), colours(fresh));
    // The true values go back in, so that the damage done next is the only thing wrong with the
    // entry.
    engine::WriteCachedArray("corners", key, std::span<const float>(enclosures));

    std::string bytes;
    {
        // The inner scope closes the file before it is opened again for writing.
        std::ifstream in(entry, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // One byte in the middle changes and the length stays, so a check of the size alone would not
    // notice.
    bytes[bytes.size() / 2] ^= 0x55;
    // The stream is a temporary, flushed and closed at the end of this statement, before the next
    // bake reads the file.
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
    Mesh third = make();
    BakeCornerDarkening(third);
    EXPECT_EQ(colours(third), colours(fresh));
    EXPECT_EQ(CornerEnclosures(raw, CornerDarkening{}.cornerReach), enclosures);

    // Another shape is another entry.
    Mesh other = BevelBox({1, 3, 1}, 0, palette::kWallLight);
    BakeCornerDarkening(other);
    // Two and no more: the damaged entry was replaced under its own name, and the floor-only bake
    // left none.
    EXPECT_EQ(entries().size(), 2u);
    // The installed cache serves every bake in the process, so it is let go before its folder is
    // deleted.
    engine::BakeCache::Install({});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace filiz
