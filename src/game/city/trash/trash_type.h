#pragma once
// The kinds of street trash, a bin lid's states, and the per-kind counts of the trash collection.

namespace filiz {

enum class TrashType : int { Paper = 0, Metal = 1, Plastic = 2, Glass = 3, Organic = 4 };

/// A bin lid's state; a bin takes E only while `Closed`.
enum class TrashState : int { Open = 0, Closed = 1, Animating = 2 };

/// The kind's name as console messages show it; "Unknown" for a value outside the enumeration.
[[nodiscard]] const char* TrashTypeName(TrashType type);

/// The counts of one kind, set in the scene.
struct TrashCollectionData {
    filiz::TrashType TrashType = filiz::TrashType::Paper;
    int CollectedTrashAmount = 0;  ///< picked up and not yet delivered (carried)
    int DeliveredTrashAmount = 0;  ///< delivered into bins
    int RequiredTrashAmount = 0;   ///< deliveries needed for this kind
};

}  // namespace filiz
