#pragma once
// The basic solids that models are made of. Each is centred as its comment says, in metres, one colour to a shape;
// models colour their parts separately and place them with an Assembly.
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace filiz::kit {

/// A box centred on the origin whose edges and corners are cut by `bevel` metres (0 gives a plain box). The bevel
/// is limited to just under half the smallest side.
engine::Mesh BevelBox(engine::Vec3 size, float bevel, engine::Color color);

/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis in `segments` steps. A
/// radius of 0 closes the solid at that end; an open end gets a flat cap. `turnDegrees` rotates the first facet.
engine::Mesh Lathe(std::span<const engine::Vec2> profile, int segments, engine::Color color, float turnDegrees = 0);
engine::Mesh Lathe(std::initializer_list<engine::Vec2> profile, int segments, engine::Color color,
                   float turnDegrees = 0);

/// A closed, simple outline in the xy plane (either winding, concave allowed) pushed out along z from -depth/2 to
/// depth/2. Its front and back rims are cut by `bevel` metres; keep the bevel below the outline's thinnest part.
engine::Mesh Extrude(std::span<const engine::Vec2> outline, float depth, float bevel, engine::Color color);
engine::Mesh Extrude(std::initializer_list<engine::Vec2> outline, float depth, float bevel, engine::Color color);

/// A tube of `sides` facets along a path, with a radius per point (or one radius for all), capped at both ends.
engine::Mesh Tube(std::span<const engine::Vec3> path, std::span<const float> radii, int sides, engine::Color color);
engine::Mesh Tube(std::span<const engine::Vec3> path, float radius, int sides, engine::Color color);

/// A sphere of triangles about the origin: detail 0 is an icosahedron (20 faces), each step splits every face in four.
engine::Mesh FacetedSphere(float radius, int detail, engine::Color color);

/// Points along a quadratic Bezier curve from `a` to `c` pulled towards `b`, ends included.
std::vector<engine::Vec3> CurvePoints(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, int steps);

}  // namespace filiz::kit
