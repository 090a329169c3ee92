#pragma once
// The bathroom and its laundry corner: bath, basin, mirror frame, toilet (its tank lid apart), shower, washing
// machine, laundry basket, towel rail and mat. Fixtures stand on y = 0 with their backs at z = 0 against the wall
// and their fronts towards -z, centred on x = 0.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace filiz {

inline constexpr float kBathLength = 1.8f;  ///< metres, along x
inline constexpr float kBathWidth = 0.8f;   ///< metres, along z

/// The bath with its spout; its tap handle is apart, at `BathTapAt()`.
[[nodiscard]] engine::Mesh MakeBath(uint64_t seed);
[[nodiscard]] engine::Vec3 BathTapAt();
/// The water in a full bath, its surface at y = 0.
[[nodiscard]] engine::Mesh MakeBathWater();
/// A basin on a pedestal with its tap; its spout's tip is at `BasinTapTip()`.
[[nodiscard]] engine::Mesh MakeBasin(uint64_t seed);
[[nodiscard]] engine::Vec3 BasinTapTip();
/// The frame and shelf round a mirror of `width` by `height`, centred on the origin on a wall along x; the glass
/// itself is the mirror's picture.
[[nodiscard]] engine::Mesh MakeMirrorFrame(float width, float height);
/// The toilet bowl, seat and tank; the tank's lid is apart, at `ToiletLidAt()`.
[[nodiscard]] engine::Mesh MakeToilet(uint64_t seed);
[[nodiscard]] engine::Mesh MakeToiletLid();
[[nodiscard]] engine::Vec3 ToiletLidAt();
/// A shower tray with a fixed glass side, its head and mixer; the sliding door runs along its front at z = -depth.
[[nodiscard]] engine::Mesh MakeShower(float width, float depth);
/// The shower's fixed glass: its side and the half of its front that the door slides behind.
[[nodiscard]] engine::Mesh MakeShowerGlass(float width, float depth);
[[nodiscard]] engine::Mesh MakeWashingMachine(uint64_t seed);
[[nodiscard]] engine::Mesh MakeLaundryBasket(uint64_t seed);
/// A towel rail on a wall along x with two folded towels, its middle at the origin.
[[nodiscard]] engine::Mesh MakeTowelRail(uint64_t seed);
[[nodiscard]] engine::Mesh MakeBathMat(engine::Color colour);
/// A shelf with bottles, soap and a rubber duck, its bottom at y = 0, on a wall along x.
[[nodiscard]] engine::Mesh MakeBathShelf(uint64_t seed);

}  // namespace filiz
