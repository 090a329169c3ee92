#pragma once
// What furnishes the city's streets: the tram stop, the tram's rails, street trees' grates and the low iron
// railings round the park. Each stands on y = 0 about the origin, the pavement's top.
#include <cstdint>

#include "engine/render/mesh.h"

namespace filiz {

/// A tram shelter 4.6 metres long (x) and 1.6 deep, its glass back at +z and its open side facing -z: posts, a
/// curved roof, a bench, a timetable case and a stop sign on a pole at its -x end.
[[nodiscard]] engine::Mesh MakeTramShelter(uint64_t seed);
inline constexpr float kTramShelterLength = 4.6f;  ///< metres
inline constexpr float kTramShelterDepth = 1.6f;   ///< metres

/// One track along x: two rails 1.435 metres apart in a paved bed, their tops just above y = 0 (the road).
[[nodiscard]] engine::Mesh MakeTramTrack(float length, uint64_t seed);

/// A tram of two cars, 14 metres along x and 2.4 wide, standing on its track: a band of windows, doors on its
/// -z side, rounded ends with their lamps and a pantograph on the roof.
[[nodiscard]] engine::Mesh MakeTram(uint64_t seed);
inline constexpr float kTramLength = 14.0f;  ///< metres
inline constexpr float kTramWidth = 2.4f;    ///< metres

/// A square iron grate of 1.4 metres round a street tree's foot, with a low guard of hoops.
[[nodiscard]] engine::Mesh MakeTreeGrate(uint64_t seed);

/// A railing along x, 0.9 metres high: square posts every 2 metres, two rails and round bars between.
[[nodiscard]] engine::Mesh MakeRailing(float length, uint64_t seed);

/// A bicycle stand of three hoops, 2 metres along x.
[[nodiscard]] engine::Mesh MakeBikeStand(uint64_t seed);

/// A bicycle 1.7 metres long along x, leaning a little.
[[nodiscard]] engine::Mesh MakeBicycle(uint64_t seed);

}  // namespace filiz
