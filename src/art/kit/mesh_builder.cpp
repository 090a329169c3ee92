/*
 * Polygons pass down a chain: an unordered corner set is sorted into a ring, the ring is split
 * into triangles, and each triangle is appended to the one mesh that Build moves out.
 */
#include "art/kit/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace filiz::kit {

using engine::Color;
using engine::Vec3;

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 cross = glm::cross(b - a, c - a);
    const float doubleArea = glm::length(cross);
    // The negated test also drops a NaN area, which a plain "less than" would let through.
    if (!(doubleArea > 2 * kMinArea)) return;
    const Vec3 normal = cross / doubleArea;
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back({a, normal, color});
    mesh_.vertices.push_back({b, normal, color});
    mesh_.vertices.push_back({c, normal, color});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Face(std::span<const Vec3> ring, Vec3 outward, Color color) {
    if (ring.size() < 3) return;
    // Newell's method gives the polygon's normal even when its first corners are in a line.
    Vec3 normal(0);
    for (size_t i = 0; i < ring.size(); ++i) normal += glm::cross(ring[i], ring[(i + 1) % ring.size()]);
    // Only the sign counts, so the sum stays unnormalised.
    const bool reverse = glm::dot(normal, outward) < 0;
    // Fans out from corner 0: five corners give (0,1,2), (0,2,3), (0,3,4), which covers the
    // polygon only if it is convex.
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
        if (reverse)
            Triangle(ring[0], ring[i + 1], ring[i], color);
        else
            Triangle(ring[0], ring[i], ring[i + 1], color);
    }
}

void MeshBuilder::ConvexFace(std::vector<Vec3> corners, Vec3 outward, Color color) {
    if (corners.size() < 3) return;
    Vec3 centre(0);
    for (const Vec3& p : corners) centre += p;
    centre /= static_cast<float>(corners.size());
    const Vec3 n = glm::normalize(outward);
    // A near-vertical n would make the cross product with y vanish, so x replaces it.
    const Vec3 reference = std::abs(n.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(reference, n));
    const Vec3 v = glm::cross(n, u);
    // Rising angle runs from u towards v, so the ring already winds about n.
    std::sort(corners.begin(), corners.end(), [&](const Vec3& a, const Vec3& b) {
        return std::atan2(glm::dot(a - centre, v), glm::dot(a - centre, u)) <
               std::atan2(glm::dot(b - centre, v), glm::dot(b - centre, u));
    });
    Face(corners, outward, color);
}

engine::Mesh MeshBuilder::Build(std::string name) && {
    mesh_.name = std::move(name);
    mesh_.ShrinkToFit();
    return std::move(mesh_);
}

}  // namespace filiz::kit
