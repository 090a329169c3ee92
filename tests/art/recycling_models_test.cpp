// The city's litter, bins and cork board: sound meshes of their sizes, and the placements that the scene builds
// on (a lid that opens upwards, a picture on the front, colliders that cover what is drawn, pictures that show).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/models/city/recycling.h"
#include "art/palette.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Vec3;

constexpr WasteKind kStreetKinds[] = {WasteKind::Paper, WasteKind::Metal, WasteKind::Plastic, WasteKind::Glass,
                                      WasteKind::Organic};
constexpr WasteKind kBoardKinds[] = {WasteKind::Paper, WasteKind::Plastic, WasteKind::Glass,
                                     WasteKind::Metal, WasteKind::CD,      WasteKind::Battery};

TEST(RecyclingModels, LitterIsSoundLiesOnTheGroundAndIsSmallEnoughToPickUp) {
    for (WasteKind kind : kStreetKinds)
        for (int variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE(std::string(WasteEmoji(kind)) + " " + std::to_string(variant));
            const Mesh piece = MakeLitter(kind, variant);
            ASSERT_GE(piece.TriangleCount(), 24u);
            EXPECT_EQ(testing::SoundnessProblems(piece), "");
            const Bounds b = piece.ComputeBounds();
            EXPECT_NEAR(b.min.y, 0, 0.02f) << "it lies on the ground, not under it or above it";
            EXPECT_GT(std::max(b.Size().x, b.Size().z), 0.2f);
            EXPECT_LT(std::max(b.Size().x, b.Size().z), 0.9f);
            EXPECT_LT(b.Size().y, 0.4f);
        }
}

TEST(RecyclingModels, AStreetBinsLidOpensUpwardsAndItsPictureSitsOnItsFront) {
    for (WasteKind kind : kStreetKinds) {
        SCOPED_TRACE(WasteEmoji(kind));
        const Mesh body = MakeStreetBin(kind), lid = MakeStreetBinLid(kind), bag = MakeRubbishBag(kind);
        for (const Mesh* m : {&body, &lid, &bag}) EXPECT_EQ(testing::SoundnessProblems(*m), "");
        const Bounds b = body.ComputeBounds();
        EXPECT_NEAR(b.min.y, 0, 0.01f);
        EXPECT_NEAR(b.max.y, StreetBinHinge().y, 0.02f);
        // Its bay is paint on the ground, under the whole bin and a step beyond its front, where the child stands.
        const Mesh bayMesh = MakeBinBay(kind);
        EXPECT_EQ(testing::SoundnessProblems(bayMesh), "");
        const Bounds bay = bayMesh.ComputeBounds();
        EXPECT_NEAR(bay.min.y, 0, 0.005f);
        EXPECT_LT(bay.max.y, 0.02f);
        EXPECT_LT(bay.min.z, b.min.z - 1.0f);
        EXPECT_GT(bay.max.z, b.max.z);
        EXPECT_TRUE(bay.min.x < b.min.x && bay.max.x > b.max.x);
        // Closed, the lid covers the top from the hinge at the back to the front.
        const Bounds closed = lid.ComputeBounds();
        EXPECT_LT(StreetBinHinge().z + closed.min.z, b.min.z + 0.02f);
        EXPECT_NEAR(StreetBinHinge().z + closed.max.z, b.max.z, 0.06f);
        // Open, every corner of it is above the hinge and behind the bin's front: it swings up and back, never into
        // the bin or over the child.
        const engine::Quat open = engine::EulerToQuat({kStreetBinLidOpen, 0, 0});
        for (const engine::Vertex& v : lid.vertices) {
            const Vec3 p = StreetBinHinge() + open * v.position;
            EXPECT_GT(p.y, StreetBinHinge().y - 0.08f);
            EXPECT_GT(p.z, b.min.z);
        }
        // The picture is just in front of the front face, not inside the body, where it would not show.
        const Vec3 picture = StreetBinPictureAt();
        EXPECT_LE(picture.z, b.min.z + 0.01f);
        EXPECT_GE(picture.z, b.min.z - 0.03f);
        EXPECT_LT(picture.y + kStreetBinPictureSide / 2, b.max.y);
    }
}

TEST(RecyclingModels, BoardObjectsStayWithinTheSizeTheirCollidersAndProbesAreMadeFrom) {
    for (WasteKind kind : kBoardKinds)
        for (int variant = 0; variant < 2; ++variant) {
            SCOPED_TRACE(std::string(WasteEmoji(kind)) + " " + std::to_string(variant));
            const Mesh item = MakeBoardItem(kind, variant);
            EXPECT_EQ(testing::SoundnessProblems(item), "");
            const Bounds b = item.ComputeBounds();
            const engine::Vec2 half = BoardItemHalfSize(kind, variant);
            // The pin may stand a little over the top; the rest lies within the collider's margin of 2 cm.
            EXPECT_LT(std::max(b.max.x, -b.min.x), half.x + 0.02f);
            EXPECT_LT(-b.min.y, half.y + 0.02f);
            EXPECT_LT(b.max.y, half.y + 0.03f);
            EXPECT_GT(b.Size().x, half.x);
            EXPECT_GT(b.Size().y, half.y);
            EXPECT_GE(b.min.z, -0.01f) << "its back is on the board";
        }
    const Mesh board = MakeCorkBoard({2.5f, 1.5f}, 1.45f);
    EXPECT_EQ(testing::SoundnessProblems(board), "");
    EXPECT_NEAR(board.ComputeBounds().min.y, -1.45f, 0.01f) << "the posts reach the ground";
    for (WasteKind kind : kBoardKinds) {
        const Bounds pocket = MakeBoardPocket(kind).ComputeBounds();
        EXPECT_NEAR(pocket.Size().x, kBoardPocketSize.x, 0.005f);
        EXPECT_NEAR(pocket.max.z, kBoardPocketSize.z, 0.005f);
        EXPECT_GE(kBoardPocketPictureAt.z, pocket.max.z) << "the picture is on the front, not inside it";
    }
}

TEST(RecyclingModels, EachKindsPictureIsARingedDiscWithItsEmojiInside) {
    for (WasteKind kind : {WasteKind::Paper, WasteKind::Metal, WasteKind::Plastic, WasteKind::Glass, WasteKind::Organic,
                           WasteKind::CD, WasteKind::Battery}) {
        SCOPED_TRACE(WasteEmoji(kind));
        const int side = 64;
        const engine::Image picture = MakeWastePicture(kind, side);
        ASSERT_EQ(picture.width, side);
        ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(side * side * 4));
        const auto at = [&](int x, int y) { return &picture.pixels[(static_cast<size_t>(y) * side + x) * 4]; };
        EXPECT_EQ(at(0, 0)[3], 0) << "the corners are clear";
        EXPECT_EQ(at(side / 2, 3)[3], 255) << "the ring is solid";
        const engine::Color ring = WasteColour(kind);
        EXPECT_NEAR(at(side / 2, 3)[0] / 255.0f, ring.r, 0.03f);
        EXPECT_NEAR(at(side / 2, 3)[2] / 255.0f, ring.b, 0.03f);
        // Inside, the emoji covers part of the paper: not every pixel there is the paper's colour.
        int drawn = 0;
        for (int y = side / 4; y < 3 * side / 4; ++y)
            for (int x = side / 4; x < 3 * side / 4; ++x) {
                const uint8_t* p = at(x, y);
                const engine::Color paper = palette::kPaper;
                if (std::abs(p[0] / 255.0f - paper.r) + std::abs(p[1] / 255.0f - paper.g) +
                        std::abs(p[2] / 255.0f - paper.b) >
                    0.15f)
                    ++drawn;
            }
        EXPECT_GT(drawn, side * side / 32);
    }
}

}  // namespace
}  // namespace filiz
