/*
 * Turns primitives into a loose list of coloured triangles and packs that list into a Mesh. Shapes
 * compute corners in local space, move them with Place through the top of the transform stack, and
 * pass them to Emit, which drops slivers, fixes the winding and stores three vertices plus a
 * sub-mesh number. Wobble and FlattenAbove then edit the stored, already placed points, so they
 * affect just what was added before them. Build works out normals and uvs last, from the final
 * positions, and leaves the builder unchanged.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/rotation.h"
#include "engine/render/polygon_triangulator.h"

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The shifts and odd multiplications are all reversible, so different inputs give different
// outputs; zero stays zero.
uint32_t HashBits(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Same position (to a tenth of a millimetre) gives the same value in [0, 1].
float HashPosition(const glm::vec3& p, uint32_t seed) {
    // Rounding to whole steps hides tiny float differences between corners computed in different
    // ways: 0.12341 and 0.12344 both become 1234. The signed step keeps negative coordinates well
    // defined.
    auto q = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 10000.0f))); };
    // Nesting the hashes makes the axis order count, so swapping x and y generally gives another
    // value.
    uint32_t h = HashBits(q(p.x) ^ HashBits(q(p.y) ^ HashBits(q(p.z) ^ seed)));
    // 24 bits are what a float holds exactly, so the largest value divides to exactly 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

glm::mat4 Euler(const glm::vec3& deg) {
    return glm::mat4_cast(EulerToQuat(deg));
}

// Projects along the axis the normal leans to most, which keeps stretching low. Ties go to y
// first, then x: a normal of (0.7, 0.7, 0) uses x and z.
glm::vec2 PlanarUv(const glm::vec3& p, const glm::vec3& n) {
    glm::vec3 a = glm::abs(n);
    if (a.y >= a.x && a.y >= a.z) return {p.x, p.z};
    if (a.x >= a.z) return {p.z, p.y};
    return {p.x, p.y};
}

}  // namespace

MeshBuilder::MeshBuilder() {
    // The identity at the bottom means back() has a matrix to return even before the first Push.
    m_Stack.push_back(glm::mat4(1.0f));
}

void MeshBuilder::Push(const glm::mat4& transform) {
    // Multiplying on the right applies the newest transform to a point first and the older ones
    // after it, so a child is placed inside its parent's space.
    m_Stack.push_back(m_Stack.back() * transform);
}

void MeshBuilder::Push(const glm::vec3& translation, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    // Read from the right: scale, then rotate, then move, so the translation is not scaled or
    // turned by this call's other arguments.
    Push(glm::translate(glm::mat4(1.0f), translation) * Euler(eulerDegrees) *
         glm::scale(glm::mat4(1.0f), scale));
}

void MeshBuilder::Pop() {
    // The base identity stays, so an extra Pop does nothing.
    if (m_Stack.size() > 1) m_Stack.pop_back();
}

glm::vec3 MeshBuilder::Place(const glm::vec3& p) const {
    return glm::vec3(m_Stack.back() * glm::vec4(p, 1.0f));
}

glm::vec4 MeshBuilder::Jittered(const glm::vec4& color, const glm::vec3& at) const {
    if (m_Jitter <= 0.0f) return color;
    // Maps the hash from 0..1 to -1..1: with a jitter of 0.1 the colour is scaled by 0.9 to 1.1.
    // Alpha is left alone.
    float k = 1.0f + m_Jitter * (HashPosition(at, 0x51u) * 2.0f - 1.0f);
    return {glm::clamp(glm::vec3(color) * k, 0.0f, 1.0f), color.a};
}

// Expects corners that are already placed. The hint needs to point roughly out of the face; its
// length does not matter, since only the sign of the dot product is read.
void MeshBuilder::Emit(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
                       const glm::vec3& outwardHint, bool useHint) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // The test is on the squared length, so it rejects cross products shorter than about 1e-9.
    // Writing it as a negated "greater than" also rejects NaN corners.
    if (!(glm::dot(n, n) > 1e-18f)) return;  // no area, no normal
    // The centroid is taken in placed space, so the two halves of a quad usually get slightly
    // different shades, and so do copies of a shape at different places.
    glm::vec4 col = Jittered(color, (a + b + c) / 3.0f);
    bool flip = useHint && glm::dot(n, outwardHint) < 0.0f;
    m_Positions.push_back(a);
    m_Positions.push_back(flip ? c : b);
    m_Positions.push_back(flip ? b : c);
    m_Colors.insert(m_Colors.end(), 3, col);
    // One entry per triangle, in step with the three positions and colours; Build relies on
    // triangle t owning vertices 3t to 3t + 2.
    m_TriangleSubMesh.push_back(m_SubMesh);
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec4& color) {
    // No hint is given, so the caller's corner order decides which way the face looks.
    Emit(Place(a), Place(b), Place(c), color, {}, false);
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4& color) {
    glm::vec3 pa = Place(a), pb = Place(b), pc = Place(c), pd = Place(d);
    // Summing the normals of both halves gives one shared direction, so the halves of a bent quad
    // are turned to the same side.
    glm::vec3 facing = glm::cross(pb - pa, pc - pa) + glm::cross(pc - pa, pd - pa);
    Emit(pa, pb, pc, color, facing, true);
    Emit(pa, pc, pd, color, facing, true);
}

void MeshBuilder::Tapered(const glm::vec3& center, const glm::vec3& bottomSize, const glm::vec2& topSize,
                          const glm::vec4& color, const glm::vec3& eulerDegrees) {
    Push(glm::translate(glm::mat4(1.0f), center) * Euler(eulerDegrees));
    glm::vec3 hb = bottomSize * 0.5f;
    glm::vec2 ht = topSize * 0.5f;
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order. They are
    // placed before Pop because Emit applies no transform.
    std::array<glm::vec3, 8> v = {
        Place({-hb.x, -hb.y, -hb.z}), Place({hb.x, -hb.y, -hb.z}), Place({hb.x, -hb.y, hb.z}),
        Place({-hb.x, -hb.y, hb.z}),  Place({-ht.x, hb.y, -ht.y}), Place({ht.x, hb.y, -ht.y}),
        Place({ht.x, hb.y, ht.y}),    Place({-ht.x, hb.y, ht.y}),
    };
    glm::vec3 c = Place(glm::vec3(0.0f));
    Pop();
    // Corners must go round the face so both halves share the diagonal from first to third; the
    // direction round is free, as the hint corrects it. With a zero top size the top face and one
    // half of each side have no area, and Emit drops them, leaving a pyramid.
    const int faces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1},
                             {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
    for (const auto& f : faces) {
        const glm::vec3 &a = v[f[0]], &b = v[f[1]], &cc = v[f[2]], &d = v[f[3]];
        glm::vec3 out = (a + b + cc + d) * 0.25f - c;
        Emit(a, b, cc, color, out, true);
        Emit(a, cc, d, color, out, true);
    }
}

void MeshBuilder::Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                      const glm::vec3& eulerDegrees) {
    Tapered(center, size, {size.x, size.z}, color, eulerDegrees);
}

void MeshBuilder::Cylinder(const glm::vec3& center, float radiusBottom, float radiusTop, float height,
                           int segments, const glm::vec4& color, const glm::vec3& eulerDegrees, bool caps) {
    segments = std::max(segments, 3);
    Push(glm::translate(glm::mat4(1.0f), center) * Euler(eulerDegrees));
    glm::vec3 c = Place(glm::vec3(0.0f));
    glm::vec3 top = Place({0.0f, height * 0.5f, 0.0f});
    glm::vec3 bottom = Place({0.0f, -height * 0.5f, 0.0f});
    glm::vec3 axis = top - bottom;
    std::vector<glm::vec3> lo(static_cast<size_t>(segments)), hi(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        glm::vec2 d(std::cos(a), std::sin(a));
        lo[static_cast<size_t>(i)] = Place({d.x * radiusBottom, -height * 0.5f, d.y * radiusBottom});
        hi[static_cast<size_t>(i)] = Place({d.x * radiusTop, height * 0.5f, d.y * radiusTop});
    }
    Pop();
    for (size_t i = 0, n = lo.size(); i < n; ++i) {
        // Wraps the last segment back to the first point, so the seam uses identical positions.
        size_t j = (i + 1) % n;
        glm::vec3 mid = (lo[i] + lo[j] + hi[i] + hi[j]) * 0.25f;
        glm::vec3 out = mid - c;
        // Removes the part of out that runs along the axis, so the hint points straight away from
        // it even under a skewing transform. The lower bound avoids dividing by zero when the
        // height is zero.
        out -= axis * (glm::dot(out, axis) / std::max(glm::dot(axis, axis), 1e-12f));
        Emit(lo[i], lo[j], hi[j], color, out, true);
        Emit(lo[i], hi[j], hi[i], color, out, true);
        if (caps) {
            // Caps are fans round the end centres. An end with zero radius gives triangles without
            // area, so a cone gets no cap at its tip.
            Emit(top, hi[i], hi[j], color, axis, true);
            Emit(bottom, lo[j], lo[i], color, -axis, true);
        }
    }
}

void MeshBuilder::Rod(const glm::vec3& from, const glm::vec3& to, float radius, int segments,
                      const glm::vec4& color, float radiusTo) {
    glm::vec3 d = to - from;
    float len = glm::length(d);
    // Too short to have a direction; such a rod adds nothing.
    if (!(len > 1e-6f)) return;
    glm::quat q = FromToRotation(glm::vec3(0.0f, 1.0f, 0.0f), d);
    // Cylinder reaches half its length each way along +Y, so it is turned onto d and moved to the
    // midpoint. Its bottom lands on from, which therefore gets radius, and its top on to.
    Push(glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(q));
    Cylinder(glm::vec3(0.0f), radius, radiusTo < 0.0f ? radius : radiusTo, len, segments, color);
    Pop();
}

void MeshBuilder::Sphere(const glm::vec3& center, const glm::vec3& radii, int subdivisions,
                         const glm::vec4& color, const glm::vec3& eulerDegrees) {
    const float t = 1.61803398875f;
    std::vector<glm::vec3> verts = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                    {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                    {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<glm::uvec3> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                     {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                     {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                     {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Unit length here lets radii alone set the size through the scale in the transform below.
    for (glm::vec3& v : verts) v = glm::normalize(v);
    subdivisions = std::clamp(subdivisions, 0, 3);
    for (int s = 0; s < subdivisions; ++s) {
        // Neighbouring faces share an edge but list its ends in opposite order. Keying by the
        // smaller and larger index finds the same midpoint for both, so no duplicate vertex is
        // made.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mids;
        auto mid = [&](uint32_t a, uint32_t b) {
            auto key = std::minmax(a, b);
            auto it = mids.find(key);
            if (it != mids.end()) return it->second;
            // Pushing the midpoint out to unit length is what rounds the shape; otherwise the
            // split would just divide flat faces.
            verts.push_back(glm::normalize(verts[a] + verts[b]));
            uint32_t idx = static_cast<uint32_t>(verts.size() - 1);
            mids.emplace(key, idx);
            return idx;
        };
        std::vector<glm::uvec3> next;
        next.reserve(faces.size() * 4);
        for (const glm::uvec3& f : faces) {
            uint32_t ab = mid(f.x, f.y), bc = mid(f.y, f.z), ca = mid(f.z, f.x);
            // Three corner triangles and the middle one replace the face, so the count goes 20,
            // 80, 320, 1280 for 0 to 3 subdivisions.
            next.insert(next.end(), {{f.x, ab, ca}, {f.y, bc, ab}, {f.z, ca, bc}, {ab, bc, ca}});
        }
        faces.swap(next);
    }
    Push(glm::translate(glm::mat4(1.0f), center) * Euler(eulerDegrees) * glm::scale(glm::mat4(1.0f), radii));
    glm::vec3 c = Place(glm::vec3(0.0f));
    for (const glm::uvec3& f : faces) {
        glm::vec3 a = Place(verts[f.x]), b = Place(verts[f.y]), cc = Place(verts[f.z]);
        Emit(a, b, cc, color, (a + b + cc) / 3.0f - c, true);
    }
    Pop();
}

void MeshBuilder::PlaneGrid(const glm::vec2& size, int cellsX, int cellsZ, const glm::vec4& color) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    // Subtracting the placed origin cancels the translation and leaves a pure direction.
    glm::vec3 up = Place({0, 1, 0}) - Place({0, 0, 0});
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            // Shifting by half centres the grid: size 10 in 4 cells gives edges at -5, -2.5, 0,
            // 2.5 and 5. One cell's far edge and the next cell's near edge use the same formula,
            // so they match.
            float x0 = size.x * (static_cast<float>(x) / static_cast<float>(cellsX) - 0.5f);
            float x1 = size.x * (static_cast<float>(x + 1) / static_cast<float>(cellsX) - 0.5f);
            float z0 = size.y * (static_cast<float>(z) / static_cast<float>(cellsZ) - 0.5f);
            float z1 = size.y * (static_cast<float>(z + 1) / static_cast<float>(cellsZ) - 0.5f);
            glm::vec3 a = Place({x0, 0, z0}), b = Place({x1, 0, z0}), c = Place({x1, 0, z1}),
                      d = Place({x0, 0, z1});
            Emit(a, b, c, color, up, true);
            Emit(a, c, d, color, up, true);
        }
}

void MeshBuilder::Extrude(std::span<const glm::vec2> outline, float depth, const glm::vec4& color) {
    std::vector<uint32_t> tris;
    TriangulatePolygon(outline, tris);
    // If the outline yields no triangles, the side walls are skipped as well.
    if (tris.empty()) return;
    float h = depth * 0.5f;
    glm::vec3 front = Place({0, 0, 1}) - Place({0, 0, 0});
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec2 &a = outline[tris[i]], &b = outline[tris[i + 1]], &c = outline[tris[i + 2]];
        // Front and back reuse the same triangles; the opposite hints turn one of the two round.
        Emit(Place({a, h}), Place({b, h}), Place({c, h}), color, front, true);
        Emit(Place({a, -h}), Place({b, -h}), Place({c, -h}), color, -front, true);
    }
    float orient = SignedArea2(outline) > 0.0f ? 1.0f : -1.0f;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const glm::vec2& p = outline[i];
        const glm::vec2& q = outline[(i + 1) % n];
        glm::vec2 e = q - p;
        // Turning the edge a quarter clockwise points out of a counter-clockwise outline: the
        // square edge (0,0) to (1,0) gives (0,-1). orient reverses this for the other winding. A
        // direction from the centre would not do, because it can point inward on a concave
        // outline.
        glm::vec3 out2 = glm::vec3(e.y, -e.x, 0.0f) * orient;
        glm::vec3 out = Place(out2) - Place(glm::vec3(0.0f));
        glm::vec3 a = Place({p, -h}), b = Place({q, -h}), c = Place({q, h}), d = Place({p, h});
        Emit(a, b, c, color, out, true);
        Emit(a, c, d, color, out, true);
    }
}

void MeshBuilder::Ring(const glm::vec3& center, float innerRadius, float outerRadius, int segments,
                       const glm::vec4& color) {
    segments = std::max(segments, 3);
    glm::vec3 up = Place({0, 1, 0}) - Place({0, 0, 0});
    for (int i = 0; i < segments; ++i) {
        float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        // With an inner radius of zero, a and d coincide, so the second triangle is dropped and
        // the ring becomes a full disc.
        glm::vec3 a = Place(center + d0 * innerRadius), b = Place(center + d0 * outerRadius);
        glm::vec3 c = Place(center + d1 * outerRadius), d = Place(center + d1 * innerRadius);
        Emit(a, b, c, color, up, true);
        Emit(a, c, d, color, up, true);
    }
}

void MeshBuilder::Loft(std::span<const LoftRing> rings, int segments, const LoftColor& color) {
    if (rings.size() < 2) return;
    segments = std::max(segments, 3);
    // Returns a local, unplaced point. The half step puts a flat side rather than a corner at the
    // top when the segment count is odd or, for an even count, splits the faces evenly left and
    // right.
    auto point = [&](const LoftRing& r, int s) {
        // Start at the top so a belly colour split lands on whole faces.
        float a = kTwoPi * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments) + kTwoPi * 0.25f;
        return glm::vec3(r.center.x + std::cos(a) * r.radii.x, r.center.y + std::sin(a) * r.radii.y, r.z);
    };
    // Expresses a point in ring radii, with 0 for a closed axis. With 4 segments and equal rings,
    // the first face has its centre at about (-0.71, 0).
    auto around = [&](const LoftRing& r, const glm::vec3& p) {
        return glm::vec2(r.radii.x > 0.0f ? (p.x - r.center.x) / r.radii.x : 0.0f,
                         r.radii.y > 0.0f ? (p.y - r.center.y) / r.radii.y : 0.0f);
    };
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const LoftRing &r0 = rings[i], &r1 = rings[i + 1];
        glm::vec3 axis0(r0.center, r0.z), axis1(r1.center, r1.z);
        for (int s = 0; s < segments; ++s) {
            int t = (s + 1) % segments;
            glm::vec3 a = point(r0, s), b = point(r0, t), c = point(r1, t), d = point(r1, s);
            glm::vec3 mid = (a + b + c + d) * 0.25f;
            LoftRing avg{(r0.z + r1.z) * 0.5f, (r0.center + r1.center) * 0.5f, (r0.radii + r1.radii) * 0.5f};
            // The face centre lies halfway between two rings, so it is measured against their
            // average. Colours are chosen in local space and do not change with the transform.
            glm::vec4 col = color(around(avg, mid), mid.z);
            glm::vec3 axisMid = (axis0 + axis1) * 0.5f;
            glm::vec3 pa = Place(a), pb = Place(b), pc = Place(c), pd = Place(d);
            // Measured from the axis halfway between the rings, so faces still look outward where
            // the body bends or its centre shifts.
            glm::vec3 out = Place(mid) - Place(axisMid);
            Emit(pa, pb, pc, col, out, true);
            Emit(pa, pc, pd, col, out, true);
        }
    }
    auto cap = [&](const LoftRing& r, float dirSign) {
        // A ring with no width or height has no area to close.
        if (r.radii.x <= 0.0f || r.radii.y <= 0.0f) return;
        glm::vec3 c(r.center, r.z);
        glm::vec3 out = Place(c + glm::vec3(0, 0, dirSign)) - Place(c);
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = point(r, s), b = point(r, (s + 1) % segments);
            glm::vec4 col = color(around(r, (a + b) * 0.5f), r.z);
            Emit(Place(c), Place(a), Place(b), col, out, true);
        }
    };
    // The first ring looks toward -Z and the last toward +Z, which is outward only if the rings
    // come in ascending z.
    cap(rings.front(), -1.0f);
    cap(rings.back(), 1.0f);
}

void MeshBuilder::Loft(std::span<const LoftRing> rings, int segments, const glm::vec4& color) {
    Loft(rings, segments, [color](const glm::vec2&, float) { return color; });
}

void MeshBuilder::Append(const Mesh& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        if (ia >= mesh.positions.size() || ib >= mesh.positions.size() || ic >= mesh.positions.size())
            continue;
        // The whole triangle takes its first vertex's colour, and jitter applies on top. Normals,
        // uvs and sub-meshes of the source are not carried over; triangles join the current
        // sub-mesh.
        glm::vec4 col = ia < mesh.colors.size() ? mesh.colors[ia] : glm::vec4(1.0f);
        Emit(Place(mesh.positions[ia]), Place(mesh.positions[ib]), Place(mesh.positions[ic]), col, {}, false);
    }
}

void MeshBuilder::Wobble(float amount, uint32_t seed) {
    for (glm::vec3& p : m_Positions) {
        // A separate seed per axis keeps the three offsets unrelated. All are read before p moves,
        // so corners that meet move together. A hash of 0.75 with amount 0.2 shifts by +0.1.
        glm::vec3 o(HashPosition(p, seed), HashPosition(p, seed + 1), HashPosition(p, seed + 2));
        p += (o * 2.0f - 1.0f) * amount;
    }
}

void MeshBuilder::FlattenAbove(float y) {
    // The height is in placed space; the current transform is not applied to it.
    for (glm::vec3& p : m_Positions) p.y = std::min(p.y, y);
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    size_t n = m_Positions.size();
    mesh->positions = m_Positions;
    mesh->colors = m_Colors;
    mesh->normals.resize(n);
    mesh->uvs.resize(n);
    for (size_t i = 0; i + 2 < n; i += 3) {
        glm::vec3 nrm = glm::cross(m_Positions[i + 1] - m_Positions[i], m_Positions[i + 2] - m_Positions[i]);
        float len = glm::length(nrm);
        // Emit refused empty triangles, but Wobble or FlattenAbove may have collapsed one since,
        // and up stands in for its normal.
        nrm = len > 0.0f ? nrm / len : glm::vec3(0.0f, 1.0f, 0.0f);
        for (size_t k = 0; k < 3; ++k) {
            mesh->normals[i + k] = nrm;
            mesh->uvs[i + k] = PlanarUv(m_Positions[i + k], nrm);
        }
    }
    // Indices grouped by sub-mesh; vertices stay in the order they were added.
    int subCount = 1;
    // The highest number used sets the count, and gaps stay as empty ranges so list positions
    // match sub-mesh numbers: using 0 and 2 gives three ranges, the middle one with no indices.
    for (int s : m_TriangleSubMesh) subCount = std::max(subCount, s + 1);
    mesh->indices.reserve(n);
    for (int s = 0; s < subCount; ++s) {
        uint32_t start = static_cast<uint32_t>(mesh->indices.size());
        for (size_t t = 0; t < m_TriangleSubMesh.size(); ++t)
            if (m_TriangleSubMesh[t] == s)
                for (uint32_t k = 0; k < 3; ++k) mesh->indices.push_back(static_cast<uint32_t>(t * 3 + k));
        // With a single group the list stays empty, which Mesh reads as one range over everything.
        if (subCount > 1)
            mesh->subMeshes.push_back({start, static_cast<uint32_t>(mesh->indices.size()) - start});
    }
    // Must come after the arrays are filled, since it computes the bounds from them.
    mesh->MarkChanged();
    return mesh;
}

}  // namespace eng
