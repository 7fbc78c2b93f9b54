#pragma once
// Triangle mesh data on the CPU. The renderer uploads it on first use and
// again after MarkChanged. Vertices are not shared between faces in the
// flat-shaded art, so every attribute array has one entry per vertex.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/bounds.h"

namespace eng {

// A range of the index list drawn with one material.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return m_Name; }

    // Attributes; colours and uvs may be empty (white and zero are used).
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
    // Empty means one sub-mesh over all indices.
    std::vector<SubMesh> subMeshes;

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;

    // Fills missing normals, colours and uvs, drops indices that point past the
    // vertices, recomputes the bounds and bumps the version.
    void MarkChanged();
    const Bounds& GetBounds() const { return m_Bounds; }

    // Unique for the process; the renderer keys GPU buffers by it.
    uint64_t Id() const { return m_Id; }
    uint32_t Version() const { return m_Version; }

    // Ids of meshes destroyed since the last call; the GPU side frees theirs.
    static void TakeReleasedIds(std::vector<uint64_t>& out);

private:
    std::string m_Name;
    Bounds m_Bounds;
    uint64_t m_Id;
    uint32_t m_Version = 0;
};

}  // namespace eng
