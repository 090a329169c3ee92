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

}  // namespace filiz::testing
