#pragma once
// Checks that any mesh the kit makes must pass, shared by the kit's and the models' tests.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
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

/// A model as the models' tests list them: made from a seed, with the size its bounds must have and the height it
/// stands at.
struct ModelCase {
    const char* name;
    std::function<engine::Mesh(uint64_t)> make;
    engine::Vec3 minSize, maxSize;  ///< of the bounds, metres
    /// The height of its lowest point, metres: the ground it stands on; `kOffGround` for a part that hangs, lies or
    /// sits on something else.
    std::optional<float> foot = 0.0f;
};
inline constexpr std::nullopt_t kOffGround = std::nullopt;

inline void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name;
}

/// What a list of models asks of every one of them beyond being sound and of its size.
struct ModelChecks {
    bool closed = true;       ///< every edge shared by two faces wound against each other
    size_t minTriangles = 0;  ///< fewer is a model that lost its parts
    float footBelow = 0.01f;  ///< metres its lowest point may lie under its foot
    float footAbove = 0.01f;  ///< metres its lowest point may float over its foot
};

/// Empty when the model made from `seed` passes `checks`; otherwise what is wrong, for the failure message.
std::string ModelProblems(const ModelCase& model, uint64_t seed, const ModelChecks& checks = {});

}  // namespace filiz::testing
