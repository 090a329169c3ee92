/*
 * Works on whole triangle lists, in place or by building a new one. Transforming, mirroring and
 * merging all run through AppendTransformed, which renumbers the appended indices, repairs the
 * winding and sets the new normals from the moved corners. Normals are written per face into its
 * three corners, so faces that point different ways must not share a vertex. Jitter and Subdivide
 * therefore work from rounded positions and not from indices.
 */
#include "art/kit/operations.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "art/kit/kit_random.h"

namespace filiz::kit {

using engine::Mat4;
using engine::Mesh;
using engine::Vec3;

// The matrices apply from right to left, so scale comes first and the offset last: with scale 2,
// no turn and position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0). Turning before scaling
// would shear a part with unequal scales.
Mat4 Pose(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(engine::EulerToQuat(eulerDegrees)) *
           glm::scale(Mat4(1), scale);
}

void RecomputeNormals(Mesh& mesh) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        engine::Vertex& a = mesh.vertices[mesh.indices[t]];
        engine::Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        engine::Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        const float len = glm::length(cross);
        // The cross product's length is twice the face's area. The negated test also skips a NaN
        // length, which `len <= 1e-12f` would let through.
        if (!(len > 1e-12f)) continue;  // a face squashed flat keeps the normal it had
        a.normal = b.normal = c.normal = cross / len;
    }
}

void AppendTransformed(Mesh& into, const Mesh& part, const Mat4& transform) {
    // `base` must be read before any vertex is added: with 24 vertices already there, index 3 of
    // the part becomes 27. `part` must be another object than `into`, whose vertex array grows
    // while `part` is read.
    const auto base = static_cast<uint32_t>(into.vertices.size());
    const size_t firstIndex = into.indices.size();
    const bool flips = glm::determinant(glm::mat3(transform)) < 0;
    for (const engine::Vertex& v : part.vertices)
        into.vertices.push_back({Vec3(transform * engine::Vec4(v.position, 1)), v.normal, v.color});
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        into.indices.push_back(base + part.indices[t]);
        into.indices.push_back(base + part.indices[t + (flips ? 2 : 1)]);
        into.indices.push_back(base + part.indices[t + (flips ? 1 : 2)]);
    }
    // Visits the appended faces only. Taking normals from the moved corners stays right under
    // unequal scaling, where turning the old normal by the matrix would not; a face without area
    // keeps the part's own normal, unturned.
    for (size_t t = firstIndex; t + 2 < into.indices.size(); t += 3) {
        engine::Vertex& a = into.vertices[into.indices[t]];
        engine::Vertex& b = into.vertices[into.indices[t + 1]];
        engine::Vertex& c = into.vertices[into.indices[t + 2]];
        const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        const float len = glm::length(cross);
        if (len > 1e-12f) a.normal = b.normal = c.normal = cross / len;
    }
}

Mesh Transformed(const Mesh& part, const Mat4& transform) {
    Mesh out;
    out.name = part.name;
    AppendTransformed(out, part, transform);
    return out;
}

Mesh Mirrored(const Mesh& mesh, int axis) {
    Vec3 s(1);
    s[axis] = -1;
    return Transformed(mesh, glm::scale(Mat4(1), s));
}

Mesh WithMirror(const Mesh& half, int axis) {
    Mesh out = half;
    Vec3 s(1);
    s[axis] = -1;
    AppendTransformed(out, half, glm::scale(Mat4(1), s));
    return out;
}

Mesh Merge(std::span<const Mesh> parts) {
    Mesh out;
    for (const Mesh& part : parts) AppendTransformed(out, part, Mat4(1));
    return out;
}

void Jitter(Mesh& mesh, Vec3 amount, uint64_t seed) {
    for (engine::Vertex& v : mesh.vertices) {
        // The offset is a function of where the corner is, so the copies of one corner stay together.
        const auto q = glm::ivec3(glm::round(v.position * 1000.0f));
        // Negative coordinates wrap to large unsigned values, which keeps the arithmetic defined,
        // and the shifts act on the finished products. The key is taken from the position before
        // it moves.
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(q.x)) * 73856093ull) ^
                             (static_cast<uint64_t>(static_cast<uint32_t>(q.y)) * 19349663ull << 20) ^
                             (static_cast<uint64_t>(static_cast<uint32_t>(q.z)) * 83492791ull << 40);
        KitRandom random(key ^ (seed * 0x9E3779B97F4A7C15ull));
        v.position += Vec3(random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)) * amount;
    }
    RecomputeNormals(mesh);
}

namespace {

using PointKey = std::tuple<int64_t, int64_t, int64_t>;

PointKey KeyOf(Vec3 p) {
    // Positions that round to the same ten-thousandth get one key: 0.5 and 0.50001 both give 5000.
    const glm::dvec3 q = glm::round(glm::dvec3(p) * 1e4);
    return {static_cast<int64_t>(q.x), static_cast<int64_t>(q.y), static_cast<int64_t>(q.z)};
}

engine::Vertex Midpoint(const engine::Vertex& a, const engine::Vertex& b) {
    return {(a.position + b.position) * 0.5f, a.normal, engine::Mix(a.color, b.color, 0.5f)};
}

}  // namespace

void Subdivide(Mesh& mesh, float maxEdge) {
    if (!(maxEdge > 0)) return;
    // A pass can at best halve an edge, so ten of them shorten it 1024 times at most; the fixed
    // count bounds the work, and a longer edge than that would stay above `maxEdge`.
    for (int pass = 0; pass < 10; ++pass) {
        std::set<std::pair<PointKey, PointKey>> split;
        auto edgeKey = [](Vec3 a, Vec3 b) { return std::minmax(KeyOf(a), KeyOf(b)); };
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            for (int k = 0; k < 3; ++k) {
                const Vec3 a = mesh.vertices[mesh.indices[t + k]].position;
                const Vec3 b = mesh.vertices[mesh.indices[t + (k + 1) % 3]].position;
                if (glm::length(a - b) > maxEdge) split.insert(edgeKey(a, b));
            }
        if (split.empty()) return;
        Mesh out;
        out.name = mesh.name;
        auto emit = [&](const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c) {
            const auto base = static_cast<uint32_t>(out.vertices.size());
            out.vertices.insert(out.vertices.end(), {a, b, c});
            out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
        };
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            std::array<engine::Vertex, 3> v = {mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]],
                                               mesh.vertices[mesh.indices[t + 2]]};
            std::array<bool, 3> cut{};  // cut[k]: the edge from corner k to the next
            int cuts = 0;
            for (int k = 0; k < 3; ++k) {
                cut[k] = split.count(edgeKey(v[k].position, v[(k + 1) % 3].position)) > 0;
                cuts += cut[k];
            }
            // Turn the corners, keeping the winding, so that the cut edges come first.
            for (int turn = 0; turn < 3 && cuts > 0 && cuts < 3; ++turn) {
                // Example: with cuts on edges 1 and 2, one turn gives the pattern cut, cut, whole.
                // Corners and flags must turn together, or a flag would name the wrong edge.
                if (cut[0] && (cuts == 1 || cut[1])) break;
                std::rotate(v.begin(), v.begin() + 1, v.end());
                std::rotate(cut.begin(), cut.begin() + 1, cut.end());
            }
            const engine::Vertex& a = v[0];
            const engine::Vertex& b = v[1];
            const engine::Vertex& c = v[2];
            if (cuts == 0) {
                emit(a, b, c);
            } else if (cuts == 1) {
                const engine::Vertex ab = Midpoint(a, b);
                emit(a, ab, c);
                emit(ab, b, c);
            } else if (cuts == 2) {
                const engine::Vertex ab = Midpoint(a, b), bc = Midpoint(b, c);
                // Corner b comes off as a triangle, and the remaining quad a, ab, bc, c is divided
                // along the line from a to bc.
                emit(ab, b, bc);
                emit(a, ab, bc);
                emit(a, bc, c);
            } else {
                const engine::Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
                emit(a, ab, ca);
                emit(ab, b, bc);
                emit(ca, bc, c);
                emit(ab, bc, ca);
            }
        }
        out.revision = mesh.revision;
        mesh = std::move(out);
    }
}

void Shade(Mesh& mesh, float factor) {
    for (engine::Vertex& v : mesh.vertices) v.color = v.color.Scaled(factor);
}

}  // namespace filiz::kit
