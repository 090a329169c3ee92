#pragma once
// What the kit does to whole meshes: move, mirror, merge, jitter and recolour. Every operation keeps faces flat
// and outward-wound, also through a mirroring transform.
#include <cstdint>
#include <span>

#include "engine/render/mesh.h"

namespace filiz::kit {

/// A placement: moved to `position`, turned by Euler angles in degrees (z, then x, then y) and scaled.
engine::Mat4 Pose(engine::Vec3 position, engine::Vec3 eulerDegrees = engine::Vec3(0),
                  engine::Vec3 scale = engine::Vec3(1));

/// Appends `part` moved by `transform`; a transform that mirrors turns the faces back outwards.
void AppendTransformed(engine::Mesh& into, const engine::Mesh& part, const engine::Mat4& transform);
[[nodiscard]] engine::Mesh Transformed(const engine::Mesh& part, const engine::Mat4& transform);

/// The mesh reflected in the plane through the origin across `axis` (0 x, 1 y, 2 z).
[[nodiscard]] engine::Mesh Mirrored(const engine::Mesh& mesh, int axis = 0);
/// The mesh together with its reflection, for shapes built one half at a time.
[[nodiscard]] engine::Mesh WithMirror(const engine::Mesh& half, int axis = 0);

[[nodiscard]] engine::Mesh Merge(std::span<const engine::Mesh> parts);

/// Moves every corner by up to `amount` metres on each axis. Corners that share a position move together, so the
/// surface stays closed; the same seed gives the same shape.
void Jitter(engine::Mesh& mesh, engine::Vec3 amount, uint64_t seed);

/// Splits faces until no edge is longer than `maxEdge` metres, so that colours baked per corner can change across a
/// large face. Faces that share an edge split it alike, so no crack opens; the shape does not change.
void Subdivide(engine::Mesh& mesh, float maxEdge);

/// Gives every face its normal again from its corners.
void RecomputeNormals(engine::Mesh& mesh);

/// Multiplies every colour by `factor` (below 1 darker).
void Shade(engine::Mesh& mesh, float factor);

}  // namespace filiz::kit
