#pragma once
// Checks that any mesh the kit makes must pass, shared by the kit's and the models' tests.
#include <string>

#include "engine/render/mesh.h"

namespace filiz::testing {

/// Empty when the mesh is sound: indices in range, no NaN, every face flat with a unit normal that agrees with
/// its winding; otherwise what is wrong, for the failure message.
std::string SoundnessProblems(const engine::Mesh& mesh);

/// True when every edge is shared by exactly two faces that run along it in opposite directions: the surface is
/// closed and consistently wound.
bool IsClosed(const engine::Mesh& mesh);

/// Volume enclosed, positive when the faces point outwards.
float SignedVolume(const engine::Mesh& mesh);

/// Empty when the mesh's bounds measure from `minSize` to `maxSize` on every axis, in metres; otherwise which axis
/// is out, for the failure message.
std::string SizeProblems(const engine::Mesh& mesh, engine::Vec3 minSize, engine::Vec3 maxSize);

/// Empty when the two meshes are the same vertex for vertex, in position and colour: a model made twice from one
/// seed must be; otherwise where they first differ.
std::string Differences(const engine::Mesh& a, const engine::Mesh& b);

}  // namespace filiz::testing
