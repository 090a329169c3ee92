#pragma once
// The community garden's compost bins with their meters, and the zero-waste house's quiz rooms with the things
// each question offers. Every model is in its own frame: metres, front towards -z, standing on y = 0.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace filiz {

/// A slatted wooden compost bin with its heap, and beside it a meter on a post: two glass tubes, green for
/// nitrogen and brown for carbon, each filled from its foot by a bar of unit height that is scaled in y by its
/// level, so that both levels read from afar.
struct CompostHeapModel {
    engine::Mesh bin;    ///< slats, posts and the heap inside
    engine::Mesh meter;  ///< the post, the board and the two empty tubes with their leaf and twig signs
    engine::Mesh nitrogenFill;
    engine::Mesh carbonFill;
    engine::Vec3 nitrogenFoot{0};  ///< where each fill stands, in the bin's frame
    engine::Vec3 carbonFoot{0};
    float fillHeight = 0;          ///< metres of a full tube
    engine::Vec3 meterFace{0};     ///< the middle of the meter's board, for a camera to look at
    engine::Vec3 heapTop{0};       ///< the top of the heap, for an arrow
    engine::Vec3 obstacleSize{0};  ///< the bin's box, centred at obstacleCentre
    engine::Vec3 obstacleCentre{0};
};
[[nodiscard]] CompostHeapModel MakeCompostHeap(uint64_t seed);

/// The rooms of the zero-waste house, one a question.
enum class QuizRoom { Kitchen, Bathroom, LivingRoom, ChildrensRoom };
inline constexpr int kQuizRoomCount = 4;
inline constexpr int kQuizOptionCount = 3;

/// A room seen from its open front: floor, three walls and the room's furniture, with a display table in the
/// middle on which the question's three things stand side by side, each a small model on its own.
struct QuizRoomModel {
    engine::Mesh room;
    std::array<engine::Mesh, kQuizOptionCount> options;
    std::array<engine::Vec3, kQuizOptionCount> optionAt{};  ///< where each stands on the table, left to right
    engine::Vec3 eye{0};                                    ///< where the room's camera stands
    engine::Vec3 lookAt{0};
};
[[nodiscard]] QuizRoomModel MakeQuizRoom(QuizRoom room, uint64_t seed);

}  // namespace filiz
