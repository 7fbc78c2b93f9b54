#pragma once
// Builds flat-shaded low-poly meshes: every triangle gets its own three
// vertices with the face normal, so faces read as facets under the sun.
// Primitives are placed through a transform stack; closed primitives (box,
// cylinder, sphere, extrusion) always face outward.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh.h"

namespace eng {

// One cross-section of a lofted body: an ellipse at `z` along the body.
struct LoftRing {
    float z = 0.0f;
    glm::vec2 center{0.0f};  // x, y offset of the ellipse centre
    glm::vec2 radii{0.1f};   // x, y half-widths; 0 closes the body to a point
};

// Colour of one face of a loft from its centre relative to the axis (x, y
// in units of the ring radii, so y < -0.3 is the belly) and its z.
using LoftColor = std::function<glm::vec4(const glm::vec2& aroundAxis, float z)>;

class MeshBuilder {
public:
    MeshBuilder();

    // Everything added afterwards is placed by the product of the pushed transforms.
    void Push(const glm::mat4& transform);
    void Push(const glm::vec3& translation, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
              const glm::vec3& scale = glm::vec3(1.0f));
    void Pop();

    // Colour variation between faces (0 = none): each face is darkened or
    // lightened a little by a hash of its position, which reads as hand-made.
    void SetFacetJitter(float amount) { m_Jitter = amount; }
    // Triangles added from now on go to this sub-mesh (0 by default), so a
    // renderer can draw them with another material (a glow, a window).
    void SetSubMesh(int index) { m_SubMesh = index < 0 ? 0 : index; }

    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color);
    // Corners in order round the face; the face looks toward cross(b - a, c - a).
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec4& color);

    void Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
             const glm::vec3& eulerDegrees = glm::vec3(0.0f));
    // A box whose top is narrower or shifted: bottom size, top size (x, z).
    void Tapered(const glm::vec3& center, const glm::vec3& bottomSize, const glm::vec2& topSize,
                 const glm::vec4& color, const glm::vec3& eulerDegrees = glm::vec3(0.0f));
    // Along local +Y from center - height/2 to center + height/2; segments >= 3.
    void Cylinder(const glm::vec3& center, float radiusBottom, float radiusTop, float height, int segments,
                  const glm::vec4& color, const glm::vec3& eulerDegrees = glm::vec3(0.0f), bool caps = true);
    // Between two points, like a stick or a rope segment; a negative
    // radiusTo keeps the radius constant.
    void Rod(const glm::vec3& from, const glm::vec3& to, float radius, int segments, const glm::vec4& color,
             float radiusTo = -1.0f);
    // Low-poly sphere from an icosahedron (subdivisions 0..3), stretched by radii.
    void Sphere(const glm::vec3& center, const glm::vec3& radii, int subdivisions, const glm::vec4& color,
                const glm::vec3& eulerDegrees = glm::vec3(0.0f));
    // A flat grid in the XZ plane facing +Y, centred on the origin.
    void PlaneGrid(const glm::vec2& size, int cellsX, int cellsZ, const glm::vec4& color);
    // A simple polygon in the XY plane (either winding), extruded along Z from
    // -depth/2 to +depth/2, with caps. Concave outlines are fine.
    void Extrude(std::span<const glm::vec2> outline, float depth, const glm::vec4& color);
    // A ring of quads between two radii in the XZ plane, facing +Y.
    void Ring(const glm::vec3& center, float innerRadius, float outerRadius, int segments,
              const glm::vec4& color);
    // A body through elliptical rings along local +Z (rings in ascending z).
    // Ends with non-zero radii are capped.
    void Loft(std::span<const LoftRing> rings, int segments, const LoftColor& color);
    void Loft(std::span<const LoftRing> rings, int segments, const glm::vec4& color);
    // Appends another mesh's triangles (placed by the current transform).
    void Append(const Mesh& mesh);

    // Moves every vertex by a smooth pseudo-random offset that depends only on
    // its position, so faces stay joined; then recomputes the face normals.
    void Wobble(float amount, uint32_t seed);
    // Presses everything above `y` down onto that height (a flat deck or lid).
    void FlattenAbove(float y);

    size_t TriangleCount() const { return m_Positions.size() / 3; }
    std::shared_ptr<Mesh> Build(std::string name) const;

private:
    void Emit(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
              const glm::vec3& outwardHint, bool useHint);
    glm::vec3 Place(const glm::vec3& p) const;
    glm::vec4 Jittered(const glm::vec4& color, const glm::vec3& at) const;

    std::vector<glm::mat4> m_Stack;
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec4> m_Colors;
    std::vector<int> m_TriangleSubMesh;
    float m_Jitter = 0.0f;
    int m_SubMesh = 0;
};

}  // namespace eng
