/*
 * Builds small meshes and checks their geometry rather than stored reference data. Most tests add
 * shapes to a MeshBuilder, call Build once and inspect the resulting mesh, with ExpectFlatShaded
 * and ExpectClosed covering the properties that solid shapes share. The remaining tests feed a
 * damaged Mesh to MarkChanged and run the polygon triangulator on its own.
 */
#include <array>
#include <functional>

#include "engine/render/mesh_builder.h"
#include "engine/render/polygon_triangulator.h"
#include "tests/engine/render/mesh_test_support.h"
#include "tests/engine/render/render_test_support.h"

namespace eng {
namespace {

const glm::vec4 kRed{1, 0, 0, 1};

struct Primitive {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    // The exact count for the chosen settings: an n-sided cylinder or rod has 4n, two per side
    // plus n for each cap, and a sphere has 20 times 4 for each subdivision level, so 320 at level
    // 2.
    size_t triangles;
    glm::vec3 center;  // for the outward test
};

// Runs counter-clockwise and has an inward corner at {1, 1}, so a fan of triangles from a corner
// such as {2, 0} would leave the outline.
const std::array<glm::vec2, 6> kLShape = {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}};

std::vector<Primitive> Primitives() {
    return {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {2, 1, 0.5f}, kRed);
         },
         12,
         {1, 2, 3}},
        {"rotated box",
         [](MeshBuilder& b) {
             b.Box({0, 0, 0}, {1, 2, 3}, kRed, {30, 45, 10});
         },
         12,
         {0, 0, 0}},
        {"tapered",
         [](MeshBuilder& b) {
             b.Tapered({0, 1, 0}, {1, 2, 1}, {0.4f, 0.2f}, kRed);
         },
         12,
         {0, 1, 0}},
        {"cylinder",
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 1, 1, 2, 8, kRed);
         },
         32,
         {0, 0, 0}},
        {"cone frustum",
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 0}, 1, 0.3f, 2, 5, kRed, {90, 0, 0});
         },
         20,
         {0, 0, 0}},
        {"sphere 0",
         [](MeshBuilder& b) {
             b.Sphere({0, 0, 0}, glm::vec3(1), 0, kRed);
         },
         20,
         {0, 0, 0}},
        {"sphere 2",
         [](MeshBuilder& b) {
             b.Sphere({1, 1, 1}, {1, 2, 0.5f}, 2, kRed);
         },
         320,
         {1, 1, 1}},
        {"rod",
         [](MeshBuilder& b) {
             b.Rod({0, 0, 0}, {1, 2, 3}, 0.1f, 6, kRed);
         },
         24,
         {0.5f, 1, 1.5f}},
        {"loft",
         [](MeshBuilder& b) {
             const std::array<LoftRing, 3> rings = {
                 {{-1, {0, 0}, {0.5f, 0.5f}}, {0, {0, 0}, {1, 0.7f}}, {1, {0, 0}, {0.2f, 0.2f}}}};
             // Three rings of six sides make two bands of 12 triangles, and the two end caps add 6
             // each, 36 in all.
             b.Loft(rings, 6, kRed);
         },
         6 * 2 * 2 + 6 * 2,
         {0, 0, 0}},
    };
}

TEST(MeshBuilder, ClosedPrimitivesAreFlatOutwardAndWatertight) {
    for (const Primitive& p : Primitives()) {
        MeshBuilder b;
        p.add(b);
        auto mesh = b.Build(p.name);
        EXPECT_EQ(mesh->TriangleCount(), p.triangles) << p.name;
        ExpectFlatShaded(*mesh, p.name);
        ExpectClosed(*mesh, p.name);
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            // Seen from the shape's centre, an outward face has its normal pointing the same way
            // as its own centroid. That holds for the shapes in the list but not for every concave
            // one. Corners are read by t directly, which relies on the builder giving each corner
            // its own vertex, in index order.
            glm::vec3 centroid =
                (mesh->positions[t] + mesh->positions[t + 1] + mesh->positions[t + 2]) / 3.0f - p.center;
            EXPECT_GT(glm::dot(mesh->normals[t], centroid), -1e-4f)
                << p.name << " face " << t / 3 << " faces in";
        }
    }
}

TEST(MeshBuilder, ExtrudesConcaveOutlinesOfEitherWinding) {
    std::array<glm::vec2, 6> reversed;
    // Backwards, the same outline runs clockwise; the mesh must come out closed and facing outward
    // all the same.
    std::reverse_copy(kLShape.begin(), kLShape.end(), reversed.begin());
    for (std::span<const glm::vec2> outline :
         {std::span<const glm::vec2>(kLShape), std::span<const glm::vec2>(reversed)}) {
        MeshBuilder b;
        b.Extrude(outline, 0.5f, kRed);
        auto mesh = b.Build("L");
        // Two caps of four triangles and two per side.
        EXPECT_EQ(mesh->TriangleCount(), 2u * 4u + 2u * 6u);
        ExpectFlatShaded(*mesh, "L");
        ExpectClosed(*mesh, "L");
        // The caps face +Z and -Z.
        int front = 0, back = 0;
        for (const glm::vec3& n : mesh->normals) {
            front += n.z > 0.99f;
            back += n.z < -0.99f;
        }
        // Normals are stored per corner, so a cap of four triangles counts 12.
        EXPECT_EQ(front, 12);
        EXPECT_EQ(back, 12);
    }
}

TEST(MeshBuilder, TransformStackPlacesAndColours) {
    MeshBuilder b;
    // Scale applies first, then rotation, then the move: the box centre {0, 0, 1} becomes {0, 0,
    // 2}, turns to {2, 0, 0} and lands at {12, 0, 0}.
    b.Push({10, 0, 0}, {0, 90, 0}, glm::vec3(2));
    b.Box({0, 0, 1}, glm::vec3(1), kRed);
    b.Pop();
    b.Pop();  // an extra pop keeps the identity
    b.Box({0, 0, 0}, glm::vec3(1), {0, 1, 0, 1});
    auto mesh = b.Build("placed");
    // Yaw 90 turns +Z onto +X: the first box sits at x = 10 + 2.
    Bounds first{mesh->positions[0], mesh->positions[0]};
    // A box is 12 triangles with three vertices each, so the first box owns vertices 0 to 35 and
    // the second starts at 36.
    for (size_t i = 0; i < 36; ++i) {
        first.min = glm::min(first.min, mesh->positions[i]);
        first.max = glm::max(first.max, mesh->positions[i]);
        EXPECT_EQ(mesh->colors[i], kRed);
    }
    ExpectNear(first.Center(), {12, 0, 0}, 1e-4f);
    ExpectNear(first.Size(), {2, 2, 2}, 1e-4f);
    EXPECT_EQ(mesh->colors[36], glm::vec4(0, 1, 0, 1));
    // The far corner comes from the first box, centre 12 plus half its doubled size; the second
    // reaches only 0.5 on each axis.
    ExpectNear(mesh->GetBounds().max, {13, 1, 1}, 1e-4f);
}

TEST(MeshBuilder, FacetJitterShadesFacesNotVertices) {
    MeshBuilder b;
    b.SetFacetJitter(0.2f);
    b.Sphere({0, 0, 0}, glm::vec3(1), 1, {0.5f, 0.5f, 0.5f, 1});
    auto mesh = b.Build("jitter");
    bool varied = false;
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
        // The three corners of a face must match exactly, as a difference between them would show
        // as a gradient across the face.
        EXPECT_EQ(mesh->colors[t], mesh->colors[t + 1]);
        EXPECT_EQ(mesh->colors[t], mesh->colors[t + 2]);
        varied = varied || mesh->colors[t] != mesh->colors[0];
    }
    EXPECT_TRUE(varied);
}

TEST(MeshBuilder, WobbleKeepsSharedCornersTogether) {
    MeshBuilder b;
    b.Box({0, 0, 0}, glm::vec3(1), kRed);
    // Corners are stored once per face, so copies at the same position must all move by the same
    // amount or the surface tears open. The normals must also fit the moved faces, which the flat
    // shading check below confirms.
    b.Wobble(0.1f, 3);
    auto mesh = b.Build("wobbly");
    ExpectClosed(*mesh, "wobbly");
    ExpectFlatShaded(*mesh, "wobbly");
}

TEST(MeshBuilder, SubMeshesGroupTheirTriangles) {
    MeshBuilder b;
    b.Box({0, 0, 0}, glm::vec3(1), kRed);
    b.SetSubMesh(1);
    b.Box({2, 0, 0}, glm::vec3(1), kRed);
    b.SetSubMesh(0);
    b.Box({4, 0, 0}, glm::vec3(1), kRed);
    auto mesh = b.Build("parts");
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    // The first and third box both went to submesh 0, so it holds 2 * 36 indices in one run
    // although submesh 1 was filled in between.
    EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 72u);
    EXPECT_EQ(mesh->GetSubMesh(1).indexStart, 72u);
    EXPECT_EQ(mesh->GetSubMesh(1).indexCount, 36u);
    // The box at the origin ends at x = 0.5, so none of its triangles may turn up in this range.
    for (uint32_t i = 72; i < 108; ++i) EXPECT_GT(mesh->positions[mesh->indices[i]].x, 1.0f);
    // Asking for a submesh that does not exist gives an empty range.
    EXPECT_EQ(mesh->GetSubMesh(5).indexCount, 0u);
}

TEST(MeshBuilder, PlaneGridAndRingFaceUp) {
    MeshBuilder b;
    b.PlaneGrid({4, 2}, 4, 2, kRed);
    b.Ring({0, 1, 0}, 0.5f, 1.0f, 6, kRed);
    auto mesh = b.Build("flat");
    // The grid has 4 * 2 cells of two triangles, and the ring has two for each of its 6 segments.
    EXPECT_EQ(mesh->TriangleCount(), 16u + 12u);
    for (const glm::vec3& n : mesh->normals) EXPECT_GT(n.y, 0.999f);
    ExpectNear(mesh->GetBounds().min, {-2, 0, -1}, 1e-5f);
}

TEST(Mesh, MarkChangedRepairsWhatTheGpuWouldTripOn) {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.indices = {0, 1, 2, 0, 1, 7, 2};  // a bad triangle and a stray index
    // The count runs far past the index list and has to be cut to the three indices that survive.
    m.subMeshes = {{0, 99}};
    uint32_t before = m.Version();
    m.MarkChanged();
    EXPECT_EQ(m.indices, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(m.normals.size(), 3u);
    EXPECT_EQ(m.colors[0], glm::vec4(1.0f));
    EXPECT_EQ(m.SubMeshCount(), 1);
    EXPECT_EQ(m.GetSubMesh(0).indexCount, 3u);
    EXPECT_GT(m.Version(), before);
    ExpectNear(m.GetBounds().max, {1, 1, 0}, 0.0f);
}

TEST(PolygonTriangulator, CoversTheAreaOfSimplePolygons) {
    const std::array<glm::vec2, 8> star = {
        {{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}}};
    for (std::span<const glm::vec2> poly :
         {std::span<const glm::vec2>(kLShape), std::span<const glm::vec2>(star)}) {
        std::vector<uint32_t> tris;
        TriangulatePolygon(poly, tris);
        // A simple polygon of n corners splits into n - 2 triangles: 4 for the L and 6 for the
        // star.
        ASSERT_EQ(tris.size(), (poly.size() - 2) * 3);
        float area = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const std::array<glm::vec2, 3> t = {poly[tris[i]], poly[tris[i + 1]], poly[tris[i + 2]]};
            float a = SignedArea2(t);
            EXPECT_GT(a, 0.0f);
            area += a;
        }
        // The star is listed clockwise, so its own signed area is negative, while the triangles
        // come out positive either way. Their sum matches only if they neither overlap nor leave
        // gaps.
        EXPECT_NEAR(area, std::fabs(SignedArea2(poly)), 1e-4f);
    }
    std::vector<uint32_t> none;
    // Points on one line enclose no area, and two points are no polygon; both leave the output
    // empty.
    const std::array<glm::vec2, 3> line = {{{0, 0}, {1, 1}, {2, 2}}};
    TriangulatePolygon(line, none);
    TriangulatePolygon(std::span<const glm::vec2>(kLShape).first(2), none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace eng
