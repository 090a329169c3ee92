// The compost bin with its meter, and the zero-waste house's rooms: sound meshes, tubes that a full level fills
// and no more, and the question's things standing on the table apart, in the room's camera's view.
#include <gtest/gtest.h>

#include <string>

#include "art/models/city/zero_waste.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Vec3;

TEST(ZeroWasteModels, TheCompostMeterShowsBothLevelsInItsTubesBesideTheBin) {
    const CompostHeapModel bin = MakeCompostHeap(1);
    for (const engine::Mesh* mesh : {&bin.bin, &bin.meter, &bin.nitrogenFill, &bin.carbonFill}) {
        EXPECT_FALSE(mesh->vertices.empty()) << mesh->name;
        EXPECT_EQ(testing::SoundnessProblems(*mesh), "") << mesh->name;
    }
    // A fill bar is one unit tall from its foot, so that scaling it by a level's share shows that level.
    const engine::Bounds fill = bin.nitrogenFill.ComputeBounds();
    EXPECT_NEAR(fill.min.y, 0, 1e-4f);
    EXPECT_NEAR(fill.max.y, 1, 1e-4f);
    // The two tubes stand apart, in front of the bin, where the child who reads them stands.
    EXPECT_GT(std::abs(bin.nitrogenFoot.x - bin.carbonFoot.x), 0.15f);
    const engine::Bounds box{bin.obstacleCentre - bin.obstacleSize / 2.0f,
                             bin.obstacleCentre + bin.obstacleSize / 2.0f};
    EXPECT_LT(bin.meterFace.z, box.min.z);
    EXPECT_GT(bin.fillHeight, 0.5f);
}

TEST(ZeroWasteModels, EachRoomHoldsItsThreeThingsApartOnTheTableInItsCameraView) {
    for (QuizRoom which : {QuizRoom::Kitchen, QuizRoom::Bathroom, QuizRoom::LivingRoom, QuizRoom::ChildrensRoom}) {
        const QuizRoomModel room = MakeQuizRoom(which, 1);
        SCOPED_TRACE(static_cast<int>(which));
        EXPECT_EQ(testing::SoundnessProblems(room.room), "");
        const Vec3 look = glm::normalize(room.lookAt - room.eye);
        for (int i = 0; i < kQuizOptionCount; ++i) {
            EXPECT_FALSE(room.options[i].vertices.empty());
            EXPECT_EQ(testing::SoundnessProblems(room.options[i]), "");
            // Small, so that three fit side by side, and in front of the camera within its view's middle.
            const engine::Bounds b = room.options[i].ComputeBounds();
            EXPECT_LT(b.max.x - b.min.x, 0.5f);
            const Vec3 toThing = glm::normalize(room.optionAt[i] - room.eye);
            EXPECT_GT(glm::dot(toThing, look), std::cos(glm::radians(20.0f)));
            if (i > 0) {
                EXPECT_GT(room.optionAt[i].x - room.optionAt[i - 1].x, 0.5f);
            }
        }
    }
}

}  // namespace
}  // namespace filiz
