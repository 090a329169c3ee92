#pragma once
// The kitchen: counter units, the sink with its tap, the oven (its door apart), the fridge, the dish-washer (its
// programme panel apart), wall cupboards, a table with chairs and the things on the counters. Units stand on
// y = 0 with their backs at z = 0 and their fronts towards -z, centred on x = 0.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace filiz {

inline constexpr float kCounterHeight = 0.9f;  ///< metres, to the top of the worktop
inline constexpr float kCounterDepth = 0.65f;  ///< metres, back to front

/// A base unit of `width` with a worktop; `doors` paints cupboard fronts on it, else it is left open at the front
/// for drawers or a closet door to fill.
[[nodiscard]] engine::Mesh MakeCounterUnit(float width, engine::Color front, bool doors, uint64_t seed);
/// A base unit with a sink let into its worktop and the tap's spout; the tap's handle is apart.
[[nodiscard]] engine::Mesh MakeSinkUnit(float width, engine::Color front, uint64_t seed);
/// The sink unit's spout tip and the middle of its basin's floor, in the unit's space.
[[nodiscard]] engine::Vec3 SinkTapTip();
[[nodiscard]] engine::Vec3 SinkBasinFloor();
/// A tap's handle, its turning axis along y through the origin, for a tap on a worktop.
[[nodiscard]] engine::Mesh MakeTapHandle(engine::Color cap);
/// The oven under a hob, without its door; the door's hinge is at `OvenDoorHinge()` in the unit's space.
[[nodiscard]] engine::Mesh MakeOvenUnit(uint64_t seed);
[[nodiscard]] engine::Vec3 OvenDoorHinge();
inline constexpr float kOvenDoorWidth = 0.56f;
inline constexpr float kOvenDoorHeight = 0.5f;
[[nodiscard]] engine::Mesh MakeFridge(uint64_t seed);
/// The dish-washer's body and door; its programme panel is apart, at `DishWasherPanelAt()`.
[[nodiscard]] engine::Mesh MakeDishWasher();
[[nodiscard]] engine::Mesh MakeDishWasherPanel();
[[nodiscard]] engine::Vec3 DishWasherPanelAt();
/// A cupboard hanging on the wall with its bottom at y = 0.
[[nodiscard]] engine::Mesh MakeWallCupboard(float width, engine::Color front, uint64_t seed);
/// Open shelves on a wall with jars, cups and plates, their bottom at y = 0.
[[nodiscard]] engine::Mesh MakeKitchenShelf(float width, uint64_t seed);
/// A kitchen table for four, centred on the origin.
[[nodiscard]] engine::Mesh MakeDiningTable(uint64_t seed);
/// A chair whose seat faces -z (a person on it looks towards -z).
[[nodiscard]] engine::Mesh MakeChair(engine::Color paint, uint64_t seed);
/// A bowl of apples, pears and oranges standing on y = 0.
[[nodiscard]] engine::Mesh MakeFruitBowl(uint64_t seed);
/// A kettle, a chopping board, jars: counter-top clutter standing on y = 0.
[[nodiscard]] engine::Mesh MakeCounterClutter(uint64_t seed);
/// A small deep sink on a cabinet, with a raised ledge at one end for a tap that stands on a base plate (the
/// dripping tap's props, apart). In the sink's space: where the base stands, the base's yaw in degrees (its front
/// towards the tub) and where the spout's tip is, over the tub, with the tap turned on its base by
/// `kUtilityFaucetTurn` towards the sink's front.
inline constexpr float kUtilityFaucetTurn = 30;  ///< degrees
[[nodiscard]] engine::Mesh MakeUtilitySink(uint64_t seed);
[[nodiscard]] engine::Vec3 UtilityFaucetBase();
[[nodiscard]] float UtilityFaucetYaw();
[[nodiscard]] engine::Vec3 UtilityFaucetTip();

}  // namespace filiz
