#pragma once
// What one camera draws this frame, grouped for instancing: every visible
// (mesh, sub-mesh, material) pair becomes one batch holding the model
// matrices of all its instances. Opaque batches are ordered by render queue
// and material so state changes are few; transparent ones are drawn back to
// front. The buffers only grow, so a steady scene allocates nothing.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/render_scene.h"

namespace eng {

class Camera;
class Material;
class Mesh;
class MeshRenderer;

struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int subMesh = 0;
    uint32_t firstInstance = 0;  // into InstanceMatrices()
    uint32_t instanceCount = 0;
};

class DrawList {
public:
    // Culls by layer and view volume, then groups.
    void Build(const Camera& camera, std::span<MeshRenderer* const> renderers);
    // The same for a render scene: still renderers by their grid cells, in
    // runs of matrices, and the moving ones one by one. Nothing is sorted
    // but the transparent items. The still instances come first and stay
    // where they are while the same cells, unchanged, are in view, so a
    // camera walking on a big raft copies only what moves. Of the meshes and
    // materials drawn both still and moving, one stays one batch; any other
    // is two.
    void Build(const Camera& camera, const RenderScene& scene);
    void Clear();

    const std::vector<DrawBatch>& Opaque() const { return m_Opaque; }
    const std::vector<DrawBatch>& Transparent() const { return m_Transparent; }
    const std::vector<glm::mat4>& InstanceMatrices() const { return m_Instances; }
    int VisibleRenderers() const { return m_Visible; }
    int CulledRenderers() const { return m_Culled; }
    size_t BatchCount() const { return m_Opaque.size() + m_Transparent.size(); }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        int subMesh;
        int queue;
        uint32_t matrix;  // into m_Matrices
        float distance;   // squared, to the camera
    };
    void Group(std::vector<Item>& items, std::vector<DrawBatch>& out);
    void SortTransparent();
    void AddTransparent(const Mesh* mesh, const Material* material, int subMesh, const glm::mat4& matrix,
                        const glm::vec3& center, const glm::vec3& eye);

    std::pair<size_t, size_t> ChooseTail(const RenderScene& scene) const;
    void LayOutStill(const RenderScene& scene, size_t tailBegin, size_t tailEnd);
    void AddBatch(const RenderScene::Key& key, uint32_t first, uint32_t count);

    struct RunRef {
        const glm::mat4* matrices;
        uint64_t cellVersion;
        uint32_t cell;
        uint32_t key;
        uint32_t count;
        bool operator==(const RunRef&) const = default;
    };
    struct MovingItem {
        uint32_t key;
        const glm::mat4* matrix;
    };
    struct Range {
        uint32_t first = 0;
        uint32_t count = 0;
    };
    std::vector<RunRef> m_Runs;       // this frame's still runs in view
    std::vector<RunRef> m_StillRuns;  // the runs the still instances were laid out from
    const RenderScene* m_StillScene = nullptr;
    uint64_t m_StillKeyOrder = 0;
    uint32_t m_StillCount = 0;   // m_Instances[0, m_StillCount) are the still instances
    size_t m_TailBegin = 0;      // KeyOrder()[m_TailBegin, m_TailEnd): the keys whose
    size_t m_TailEnd = 0;        // still instances come last
    std::vector<Range> m_Still;  // by key
    std::vector<MovingItem> m_MovingItems;
    std::vector<uint32_t> m_KeyCounts;  // by key
    std::vector<uint32_t> m_KeyCursor;  // by key

    std::vector<Item> m_OpaqueItems;
    std::vector<Item> m_TransparentItems;
    std::vector<glm::mat4> m_Matrices;
    std::vector<glm::mat4> m_Instances;
    std::vector<DrawBatch> m_Opaque;
    std::vector<DrawBatch> m_Transparent;
    int m_Visible = 0;
    int m_Culled = 0;
};

}  // namespace eng
