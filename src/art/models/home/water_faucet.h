#pragma once
// The dripping tap's close-up: a base plate on the worktop, the worn faucet that stands on it and the shiny new
// one that takes its place, the screws that hold the new one down and the holes they go into, and a drop.
// The base stands on y = 0 with its front towards -z, centred on x = 0; every part is in the base's space.
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace filiz {

inline constexpr int kFaucetScrewCount = 4;
inline constexpr float kFaucetBaseTop = 0.05f;          ///< metres: the base's top face, where the holes open
inline constexpr float kFaucetScrewLength = 0.09f;      ///< metres, from under the head to the tip
inline constexpr float kFaucetScrewHeadRadius = 0.03f;  ///< metres: big enough to drag at a glance

/// A plane by a point on it and its unit normal.
struct FaucetPlane {
    engine::Vec3 point{0};
    engine::Vec3 normal{0, 1, 0};
};

/// The base plate the faucet stands on, with its screw holes; the faucets are apart.
[[nodiscard]] engine::Mesh MakeFaucetBase();
/// The worn faucet: dull, a little rusty, a drop hanging at its tip. Its foot is at its origin.
[[nodiscard]] engine::Mesh MakeWornFaucet(uint64_t seed);
/// The new, shiny faucet, of the same foot as the worn one.
[[nodiscard]] engine::Mesh MakeNewFaucet();
/// Where either faucet's foot sits on the base.
[[nodiscard]] engine::Vec3 FaucetOnBase();
/// The spout's tip in a faucet's own space, where drops form and fall from.
[[nodiscard]] engine::Vec3 FaucetTip();

/// A screw, its axis along y: the underside of its head at the origin, the head above and the shank below.
[[nodiscard]] engine::Mesh MakeScrew(uint64_t seed);
/// The holes' centres on the base's top face, in the base's space.
[[nodiscard]] std::array<engine::Vec3, kFaucetScrewCount> FaucetScrewHoles();
/// The plane the holes lie in, so that loose screws can be laid out in it.
[[nodiscard]] FaucetPlane FaucetScrewPlane();

/// A falling drop, a little taller than wide, centred on the origin.
[[nodiscard]] engine::Mesh MakeWaterDrop();

}  // namespace filiz
