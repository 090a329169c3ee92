#pragma once
// The one palette of the game. Every colour that art or interface draws comes from here, by its role; shades
// and tints of these are made with engine::Mix and Color::Scaled rather than new literals.
#include "engine/core/color.h"

namespace filiz::palette {

using engine::Color;

// Leaves and grass, light to dark.
inline constexpr Color kLeafLight = Color::Hex(0x8BC34A);
inline constexpr Color kLeaf = Color::Hex(0x5FA845);
inline constexpr Color kLeafDark = Color::Hex(0x3E8948);

// Earth and wood, light to dark.
inline constexpr Color kSand = Color::Hex(0xE3C08D);
inline constexpr Color kWood = Color::Hex(0xB9814F);
inline constexpr Color kWoodDark = Color::Hex(0x7A5238);

// Walls and paving, light to dark, and the road.
inline constexpr Color kWallLight = Color::Hex(0xFBF3E4);
inline constexpr Color kWall = Color::Hex(0xE8D9C0);
inline constexpr Color kStone = Color::Hex(0xB8B5AE);
inline constexpr Color kRoad = Color::Hex(0x5B6270);

// Accents.
inline constexpr Color kCoral = Color::Hex(0xF0705A);
inline constexpr Color kSun = Color::Hex(0xFFC94D);
inline constexpr Color kLavender = Color::Hex(0xA58BDB);
inline constexpr Color kWater = Color::Hex(0x4FC3E8);
inline constexpr Color kTeal = Color::Hex(0x1FA193);

// Sky by day: overhead and at the horizon, where the fog takes its colour.
inline constexpr Color kDaySkyTop = Color::Hex(0x6DB9F0);
inline constexpr Color kDaySkyHorizon = Color::Hex(0xE4F4FB);

// Sky by night, and the warm light of lamps and lit windows.
inline constexpr Color kNightSkyTop = Color::Hex(0x101A3C);
inline constexpr Color kNightSkyHorizon = Color::Hex(0x35467A);
inline constexpr Color kLampLight = Color::Hex(0xFFD98A);

// Interface.
inline constexpr Color kPaper = Color::Hex(0xFFFBF2);
inline constexpr Color kInk = Color::Hex(0x26332E);
inline constexpr Color kAction = Color::Hex(0x1B7F74);
inline constexpr Color kWrong = Color::Hex(0xC9432F);

}  // namespace filiz::palette
