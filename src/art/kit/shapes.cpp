/*
 * Builds solids face by face with a MeshBuilder and returns what its Build makes of them. Each
 * face is handed over as a list of corners together with a direction that points out of the solid;
 * the corner order follows the loops and is not consistently wound, so that direction has to be
 * right when a face is added or changed. Bevels and step counts are clamped before use. The
 * overloads only wrap their arguments and call the span versions.
 */
#include "art/kit/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "art/kit/mesh_builder.h"

namespace filiz::kit {

using engine::Color;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

Mesh BevelBox(Vec3 size, float bevel, Color color) {
    const Vec3 h = glm::abs(size) * 0.5f;
    // The factor 0.98 keeps a sliver of every flat face: for a box 1 by 1 by 0.1 the smallest half
    // is 0.05, so the bevel stops at 0.049. `h` holds the outer half sizes and `in` the half sizes
    // of the flat faces.
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.98f);
    const Vec3 in = h - Vec3(b);
    MeshBuilder out;
    for (int axis = 0; axis < 3; ++axis) {
        const int j = (axis + 1) % 3, k = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            std::vector<Vec3> corners;
            for (float sj : {-1.0f, 1.0f})
                for (float sk : {-1.0f, 1.0f}) {
                    // The four corners come in zigzag order, (-,-), (-,+), (+,-), (+,+), and not
                    // round the rim, so they go to ConvexFace; Face gets its corners in ring
                    // order.
                    Vec3 p;
                    p[axis] = s * h[axis];
                    p[j] = sj * in[j];
                    p[k] = sk * in[k];
                    corners.push_back(p);
                }
            Vec3 n(0);
            n[axis] = s;
            out.ConvexFace(corners, n, color);
        }
    }
    // Without a bevel the strips and corner triangles below would have no area.
    if (b <= 0) return std::move(out).Build("bevel box");
    // The twelve cut edges: between faces `i` and `j`, running along the third axis.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        for (float si : {-1.0f, 1.0f})
            for (float sj : {-1.0f, 1.0f}) {
                std::vector<Vec3> corners;
                for (float sk : {-1.0f, 1.0f}) {
                    // `p` lies on the rim of face i and `q` on the rim of face j. For a cube of
                    // side 2 with bevel 0.2 they are (1, 0.8) and (0.8, 1) in those two axes, so
                    // the cut slopes at 45 degrees.
                    Vec3 p, q;
                    p[i] = si * h[i];
                    p[j] = sj * in[j];
                    q[i] = si * in[i];
                    q[j] = sj * h[j];
                    p[k] = q[k] = sk * in[k];
                    corners.push_back(p);
                    corners.push_back(q);
                }
                Vec3 n(0);
                n[i] = si;
                n[j] = sj;
                out.ConvexFace(corners, n, color);
            }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const Vec3 s(sx, sy, sz);
                out.ConvexFace({s * Vec3(h.x, in.y, in.z), s * Vec3(in.x, h.y, in.z), s * Vec3(in.x, in.y, h.z)}, s,
                               color);
            }
    return std::move(out).Build("bevel box");
}

Mesh Lathe(std::span<const Vec2> profile, int segments, Color color, float turnDegrees) {
    MeshBuilder out;
    segments = std::max(segments, 3);
    const float step = 2 * engine::kPi / static_cast<float>(segments);
    const float turn = turnDegrees * engine::kDegToRad;
    // `s` may equal `segments`: that angle is a full turn on, so the last facet closes onto the
    // first.
    auto at = [&](Vec2 rh, int s) {
        const float a = turn + step * static_cast<float>(s);
        return Vec3(rh.x * std::cos(a), rh.y, rh.x * std::sin(a));
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        // The upward listing matters here: from (1, 0) to (1, 2) the outward direction is (2, 0),
        // away from the axis, and from (0, 0) to (1, 0) it is (0, -1), down. A profile listed from
        // the top would turn both inwards.
        const Vec2 p = profile[i], q = profile[i + 1];
        // Outward is the profile's direction turned a quarter towards the outside.
        const Vec2 outward2(q.y - p.y, -(q.x - p.x));
        for (int s = 0; s < segments; ++s) {
            // A facet faces the angle halfway between its two edges: with 8 segments and no turn,
            // the first spans 0 to 45 degrees and looks towards 22.5.
            const float mid = turn + step * (static_cast<float>(s) + 0.5f);
            const Vec3 outward(outward2.x * std::cos(mid), outward2.y, outward2.x * std::sin(mid));
            if (p.x <= 0)
                out.Face({at(p, s), at(q, s), at(q, s + 1)}, outward, color);
            else if (q.x <= 0)
                out.Face({at(p, s), at(q, s), at(p, s + 1)}, outward, color);
            else
                out.Face({at(p, s), at(q, s), at(q, s + 1), at(p, s + 1)}, outward, color);
        }
    }
    if (profile.size() >= 2) {
        for (const auto& [rh, down] : {std::pair{profile.front(), true}, std::pair{profile.back(), false}}) {
            if (rh.x <= 0) continue;
            std::vector<Vec3> ring;
            for (int s = 0; s < segments; ++s) ring.push_back(at(rh, s));
            out.Face(ring, Vec3(0, down ? -1 : 1, 0), color);
        }
    }
    return std::move(out).Build("lathe");
}

Mesh Lathe(std::initializer_list<Vec2> profile, int segments, Color color, float turnDegrees) {
    return Lathe(std::span<const Vec2>(profile.begin(), profile.size()), segments, color, turnDegrees);
}

namespace {

float SignedArea(std::span<const Vec2> poly) {
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Holds for counter-clockwise triangles only. Points on an edge count as inside, so an outline
    // corner that merely touches a candidate ear blocks it.
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

/// Ear clipping of a counter-clockwise simple polygon; returns index triples.
std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> poly) {
    std::vector<std::array<size_t, 3>> tris;
    std::vector<size_t> left(poly.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    size_t guard = 0;
    // Every clip removes one corner and adds one triangle, so a simple outline of n corners yields
    // n - 2 in all. The guard and the `clipped` flag end the loop when no ear can be found.
    while (left.size() > 3 && guard++ < poly.size() * poly.size()) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const size_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            const Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (Cross2(b - a, c - b) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (size_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                if (InTriangle(poly[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple; what is left is fanned below
    }
    for (size_t i = 1; i + 1 < left.size(); ++i) tris.push_back({left[0], left[i], left[i + 1]});
    return tris;
}

/// Moves each corner of a counter-clockwise outline inwards so that every edge shifts by `by`.
std::vector<Vec2> Inset(std::span<const Vec2> poly, float by) {
    std::vector<Vec2> out(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 prev = poly[(i + poly.size() - 1) % poly.size()], p = poly[i], next = poly[(i + 1) % poly.size()];
        const Vec2 e0 = glm::normalize(p - prev), e1 = glm::normalize(next - p);
        const Vec2 n0(-e0.y, e0.x), n1(-e1.y, e1.x);  // left of a counter-clockwise edge is inside
        // Dividing the summed normals by 1 plus their dot product puts the new corner at distance
        // `by` from both edges. At corner (1, 0) of the unit square the normals are (0, 1) and
        // (-1, 0), k is 1, and an inset of 0.1 gives (0.9, 0.1). At a needle-sharp corner k nears
        // 0 and the point would shoot far off, so it shifts by one normal only. Neighbouring
        // corners must differ, or their edge has no direction to normalise.
        const float k = 1 + glm::dot(n0, n1);
        out[i] = p + (k > 0.05f ? (n0 + n1) * (by / k) : n0 * by);
    }
    return out;
}

}  // namespace

Mesh Extrude(std::span<const Vec2> outlineIn, float depth, float bevel, Color color) {
    std::vector<Vec2> outline(outlineIn.begin(), outlineIn.end());
    if (outline.size() < 3) return {};
    // Inset, Triangulate and the wall directions below all rely on counter-clockwise order.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const float half = std::abs(depth) * 0.5f;
    const float b = std::clamp(bevel, 0.0f, half * 0.98f);
    // Inset keeps the count and order of corners, so `cap[i]` belongs to `outline[i]`; the rim
    // strips below pair them by index.
    const std::vector<Vec2> cap = b > 0 ? Inset(outline, b) : outline;
    const size_t n = outline.size();
    MeshBuilder out;
    for (float side : {-1.0f, 1.0f}) {
        for (const auto& t : Triangulate(cap)) {
            out.Face({Vec3(cap[t[0]], side * half), Vec3(cap[t[1]], side * half), Vec3(cap[t[2]], side * half)},
                     Vec3(0, 0, side), color);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const Vec2 e = outline[j] - outline[i];
        // A counter-clockwise edge has the outside on its right: a bottom edge running along +x
        // gets (0, -1). With depth 0.4 and bevel 0.05 the wall reaches from z -0.15 to 0.15, and
        // the rims cover the rest out to 0.2 on both sides.
        const Vec3 outward = glm::normalize(Vec3(e.y, -e.x, 0));
        const float z = half - b;
        out.Face({Vec3(outline[i], -z), Vec3(outline[j], -z), Vec3(outline[j], z), Vec3(outline[i], z)}, outward,
                 color);
        if (b <= 0) continue;
        for (float side : {-1.0f, 1.0f}) {
            out.Face({Vec3(outline[i], side * z), Vec3(outline[j], side * z), Vec3(cap[j], side * half),
                      Vec3(cap[i], side * half)},
                     outward + Vec3(0, 0, side), color);
        }
    }
    return std::move(out).Build("extrusion");
}

Mesh Extrude(std::initializer_list<Vec2> outline, float depth, float bevel, Color color) {
    return Extrude(std::span<const Vec2>(outline.begin(), outline.size()), depth, bevel, color);
}

Mesh Tube(std::span<const Vec3> path, std::span<const float> radii, int sides, Color color) {
    MeshBuilder out;
    if (path.size() < 2 || radii.empty()) return {};
    sides = std::max(sides, 3);
    // A path longer than the radii repeats the last one, which is what lets the overload below
    // pass a single radius.
    auto radius = [&](size_t i) { return radii[std::min(i, radii.size() - 1)]; };
    // Inner points take the direction from their previous to their next neighbour, so a ring at a
    // bend stands between the two segments. If those neighbours coincide there is no direction,
    // and up is used instead.
    auto tangent = [&](size_t i) {
        const Vec3 d = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
        return glm::length(d) > 0 ? glm::normalize(d) : Vec3(0, 1, 0);
    };
    // Frames carried along the path without twisting, so the facets run straight.
    std::vector<std::vector<Vec3>> rings(path.size());
    Vec3 t = tangent(0);
    Vec3 normal = glm::normalize(glm::cross(t, std::abs(t.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 ti = tangent(i);
        // The previous ring's normal is freed of its part along the new tangent and reused. The
        // path must not turn so that its tangent falls exactly on that normal, since nothing would
        // then be left to normalise.
        normal = glm::normalize(normal - ti * glm::dot(normal, ti));
        const Vec3 binormal = glm::cross(ti, normal);
        for (int s = 0; s < sides; ++s) {
            const float a = 2 * engine::kPi * static_cast<float>(s) / static_cast<float>(sides);
            rings[i].push_back(path[i] + radius(i) * (std::cos(a) * normal + std::sin(a) * binormal));
        }
        t = ti;
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 axis = (path[i] + path[i + 1]) * 0.5f;
        for (int s = 0; s < sides; ++s) {
            const int s1 = (s + 1) % sides;
            const Vec3 a = rings[i][s], b = rings[i + 1][s], c = rings[i + 1][s1], d = rings[i][s1];
            out.Face({a, b, c}, (a + b + c) / 3.0f - axis, color);
            out.Face({a, c, d}, (a + c + d) / 3.0f - axis, color);
        }
    }
    out.Face(rings.front(), -tangent(0), color);
    out.Face(rings.back(), tangent(path.size() - 1), color);
    return std::move(out).Build("tube");
}

Mesh Tube(std::span<const Vec3> path, float radius, int sides, Color color) {
    const float r[1] = {radius};
    return Tube(path, r, sides, color);
}

Mesh FacetedSphere(float radius, int detail, Color color) {
    const float g = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> v = {{-1, g, 0},  {1, g, 0},  {-1, -g, 0}, {1, -g, 0}, {0, -1, g},  {0, 1, g},
                           {0, -1, -g}, {0, 1, -g}, {g, 0, -1},  {g, 0, 1},  {-g, 0, -1}, {-g, 0, 1}};
    std::vector<std::array<uint32_t, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                  {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                  {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                  {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (Vec3& p : v) p = glm::normalize(p);
    for (int level = 0; level < std::clamp(detail, 0, 4); ++level) {
        // The table lets the two faces at an edge share one midpoint; the smaller index comes
        // first, so both ask with the same key. Face counts run 20, 80, 320, 1280 and 5120 for
        // detail 0 to 4.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) {
            const auto key = std::minmax(a, b);
            if (auto it = middles.find(key); it != middles.end()) return it->second;
            v.push_back(glm::normalize(v[a] + v[b]));
            return middles[key] = static_cast<uint32_t>(v.size() - 1);
        };
        std::vector<std::array<uint32_t, 3>> next;
        for (const auto& f : faces) {
            const uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            next.insert(next.end(), {{f[0], ab, ca}, {f[1], bc, ab}, {f[2], ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(next);
    }
    MeshBuilder out;
    for (const auto& f : faces) {
        const Vec3 a = v[f[0]] * radius, b = v[f[1]] * radius, c = v[f[2]] * radius;
        out.Face({a, b, c}, a + b + c, color);
    }
    return std::move(out).Build("faceted sphere");
}

std::vector<Vec3> CurvePoints(Vec3 a, Vec3 b, Vec3 c, int steps) {
    std::vector<Vec3> points;
    steps = std::max(steps, 1);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c);
    }
    return points;
}

}  // namespace filiz::kit
