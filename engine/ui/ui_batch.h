#pragma once
// The geometry of one frame's UI: every image and glyph as triangles in
// screen pixels, in drawing order, for one indexed draw. Each vertex names
// the atlas it samples (icons or glyphs), so the whole UI draws with both
// atlases bound and no state change. The buffers only grow.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {

enum class UIPage : uint8_t { Icons = 0, Glyphs = 1 };

struct UIVertex {
    glm::vec2 position;  // pixels from the bottom-left corner
    glm::vec2 uv;
    glm::vec4 color;
    float page;  // a UIPage
};

class UIBatch {
public:
    void Clear();
    // A quad from its four corners (bottom-left, top-left, top-right, bottom-right).
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color, UIPage page);
    // A polygon that every other point sees from the first (convex, or a
    // pie slice from its centre), as a fan of triangles around that point.
    void AddFan(const glm::vec2* positions, const glm::vec2* uvs, int count, const glm::vec4& color,
                UIPage page);
    // Another batch's triangles after these.
    void Append(const UIBatch& other);
    // Puts a part's triangles in place of as many vertices and indices from those places.
    void Overwrite(size_t vertexAt, size_t indexAt, const UIBatch& part);

    const std::vector<UIVertex>& Vertices() const { return m_Vertices; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }
    size_t TriangleCount() const { return m_Indices.size() / 3; }
    bool Empty() const { return m_Indices.empty(); }
    // New with every change of the contents (unique across batches), so a GPU
    // copy can tell it is current.
    uint64_t Revision() const { return m_Revision; }

    bool operator==(const UIBatch& other) const;

private:
    static constexpr size_t kMinQuads = 512;
    void Reserve(size_t extraVertices, size_t extraIndices);

    std::vector<UIVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    uint64_t m_Revision = 0;
};

}  // namespace eng
