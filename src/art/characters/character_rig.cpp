/*
 * Keeps the skeleton as a table in which a bone's row number is its identity: RestPosition
 * switches on it, and the figure builders index their part arrays by it. Parents are row numbers
 * as well, so a row added or moved means renumbering parents and cases together. Names are looked
 * up by a plain scan of the same table.
 */
#include "art/characters/character_rig.h"

namespace filiz {

namespace b = character_bones;

const std::array<CharacterBone, kCharacterBoneCount>& CharacterBones() {
    static const std::array<CharacterBone, kCharacterBoneCount> bones = {{
        {b::kHips, -1},
        {b::kSpine, 0},
        {b::kChest, 1},
        {b::kNeck, 2},
        {b::kHead, 3},
        {b::kUpperArmL, 2},
        {b::kLowerArmL, 5},
        {b::kHandL, 6},
        {b::kUpperArmR, 2},
        {b::kLowerArmR, 8},
        {b::kHandR, 9},
        {b::kUpperLegL, 0},
        {b::kLowerLegL, 11},
        {b::kFootL, 12},
        {b::kUpperLegR, 0},
        {b::kLowerLegR, 14},
        {b::kFootR, 15},
    }};
    return bones;
}

int CharacterBoneIndex(std::string_view name) {
    const auto& bones = CharacterBones();
    for (int i = 0; i < kCharacterBoneCount; ++i)
        if (name == bones[i].name) return i;
    return -1;
}

engine::Vec3 RestPosition(CharacterKind kind, int bone) {
    // The boy's come to 0.196 m, in step with the breadth of his chest mesh.
    const float shoulder = 0.175f * (kind == CharacterKind::Boy ? 1.12f : 1.0f);
    switch (bone) {
        case 0:
            return {0, kHipsHeight, 0};
        case 1:
            return {0, 0.06f, 0};
        case 2:
            return {0, 0.16f, 0};
        case 3:
            return {0, 0.19f, 0};
        case 4:
            return {0, 0.05f, 0};
        case 5:
            return {-shoulder, 0.155f, 0};
        case 8:
            return {shoulder, 0.155f, 0};
        case 6:
            return {-0.03f, -0.21f, 0};
        case 9:
            return {0.03f, -0.21f, 0};
        case 7:
            return {-0.01f, -0.19f, 0};
        case 10:
            return {0.01f, -0.19f, 0};
        case 11:
            // From the hips at 0.70 the leg goes down 0.05 + 0.30 + 0.29 to an ankle at 0.06, so
            // the soles rest at height 0.
            return {-0.075f, -kHipJointDrop, 0};
        case 14:
            return {0.075f, -kHipJointDrop, 0};
        case 12:
        case 15:
            return {0, -kThighLength, 0};
        case 13:
        case 16:
            return {0, -kShinLength, 0};
        default:
            return {0, 0, 0};
    }
}

}  // namespace filiz
