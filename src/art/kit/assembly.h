#pragma once
// Puts a model together from placed parts and finishes it with corner darkening, so a model reads as a short list
// of what it is made of.
#include <string>

#include "art/kit/corner_darkening.h"
#include "art/kit/operations.h"
#include "engine/render/mesh.h"

namespace filiz::kit {

class Assembly {
public:
    /// Adds a part moved to `position`, turned by Euler degrees (z, then x, then y) and scaled.
    Assembly& Add(const engine::Mesh& part, engine::Vec3 position = engine::Vec3(0),
                  engine::Vec3 eulerDegrees = engine::Vec3(0), engine::Vec3 scale = engine::Vec3(1)) {
        AppendTransformed(mesh_, part, Pose(position, eulerDegrees, scale));
        return *this;
    }
    Assembly& Add(const engine::Mesh& part, const engine::Mat4& transform) {
        AppendTransformed(mesh_, part, transform);
        return *this;
    }

    [[nodiscard]] const engine::Mesh& mesh() const { return mesh_; }

    /// The finished model, its corners darkened.
    [[nodiscard]] engine::Mesh Finish(std::string name, const CornerDarkening& darkening = {}) && {
        BakeCornerDarkening(mesh_, darkening);
        mesh_.name = std::move(name);
        mesh_.ShrinkToFit();
        return std::move(mesh_);
    }
    /// The parts merged as they are, for meshes that are darkened together with something else later.
    [[nodiscard]] engine::Mesh Take(std::string name) && {
        mesh_.name = std::move(name);
        mesh_.ShrinkToFit();
        return std::move(mesh_);
    }

private:
    engine::Mesh mesh_;
};

}  // namespace filiz::kit
