#pragma once
// The skeleton that both figures share: bones in parent-first order with their places at rest, and the leg
// lengths that the clips use to keep a foot on the ground.
#include <array>
#include <string_view>

#include "art/characters/characters.h"
#include "engine/core/math.h"

namespace filiz {

inline constexpr int kCharacterBoneCount = 17;

struct CharacterBone {
    const char* name;
    int parent;  ///< index of the parent bone; -1 for the figure itself
};

/// In parent-first order, so a bone's parent is always made before it.
[[nodiscard]] const std::array<CharacterBone, kCharacterBoneCount>& CharacterBones();
/// The bone's index, or -1 for a name that is not a bone.
[[nodiscard]] int CharacterBoneIndex(std::string_view name);
/// Where the bone sits in its parent at rest, metres. The boy's shoulders are a little wider.
[[nodiscard]] engine::Vec3 RestPosition(CharacterKind kind, int bone);

/// Leg geometry at rest, metres.
inline constexpr float kHipsHeight = 0.70f;    ///< the hips bone above the soles
inline constexpr float kHipJointDrop = 0.05f;  ///< from the hips bone down to the thighs
inline constexpr float kThighLength = 0.30f;
inline constexpr float kShinLength = 0.29f;
inline constexpr float kAnkleHeight = 0.06f;  ///< from the ankle down to the sole
inline constexpr float kToeReach = 0.135f;    ///< from the ankle forward to the tip of the sole
inline constexpr float kHeelReach = 0.065f;   ///< from the ankle back to the heel

}  // namespace filiz
