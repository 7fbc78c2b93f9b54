#pragma once
// The mesh renderers a render system draws, kept so that a big static scene
// (a raft of thousands of pieces) costs next to nothing per frame:
//
// - Each renderer draws one batch key per material: (mesh, sub-mesh,
//   material, layer), numbered once and reused.
// - A renderer that has stood still for a few frames lives in a grid cell.
//   A cell keeps its bounds, the layers in it and its instance matrices
//   grouped by key, rebuilt only when a member comes, goes or changes, so a
//   camera tests the cell once and copies its matrices in runs.
// - A renderer that moves (its transform tells it) leaves its cell and is
//   culled on its own until it stands still again. Transparent renderers
//   always are, since they are drawn far to near. Its bounds and matrix are
//   read once per frame for all cameras (MovingDraws).
//
// A mesh edited in place (MarkChanged) is picked up on the next frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/bounds.h"

namespace eng {

class Material;
class Mesh;
class MeshRenderer;

class RenderScene {
public:
    static constexpr float kCellSize = 16.0f;  // metres, on the ground plane
    static constexpr int kSettleFrames = 8;    // still frames before a renderer joins a cell

    struct Key {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        int subMesh = 0;
        int layer = 0;
        uint64_t meshId = 0;
        uint64_t materialId = 0;
        uint32_t meshVersion = 0;
        int users = 0;  // renderers drawing it
    };
    // A run of one key's instance matrices inside a cell.
    struct Run {
        uint32_t key = 0;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct Cell {
        std::vector<MeshRenderer*> members;
        std::vector<Run> runs;
        std::vector<glm::mat4> matrices;
        Bounds bounds;
        uint32_t layers = 0;   // one bit per layer in the cell
        uint64_t version = 0;  // new each time the cell is rebuilt, unique in the scene
        bool dirty = false;
    };
    // A moving renderer as the cameras need it this frame.
    struct MovingDraw {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
        const glm::mat4* matrix = nullptr;
        int layer = 0;
        uint32_t firstKey = 0;  // into MovingKeys()
        uint32_t keyCount = 0;
    };

    RenderScene() = default;
    ~RenderScene();
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    // From the renderer: its transform or layer changed, or its mesh or materials.
    void OnMoved(MeshRenderer& renderer);
    void OnChanged(MeshRenderer& renderer);

    // Once per frame before the cameras: settles still renderers into cells
    // and rebuilds the cells that changed.
    void Update();

    const std::vector<Cell>& Cells() const { return m_Cells; }
    const std::vector<MeshRenderer*>& Moving() const { return m_Moving; }
    // The moving renderers that draw (active, with keys), as of the last Update.
    const std::vector<MovingDraw>& MovingDraws() const { return m_MovingDraws; }
    const std::vector<uint32_t>& MovingKeys() const { return m_MovingKeys; }
    // By key: how many of those draw it.
    const std::vector<uint32_t>& MovingCounts() const { return m_MovingCounts; }
    const std::vector<Key>& Keys() const { return m_Keys; }
    // Keys in use, in drawing order (render queue, material, mesh, sub-mesh).
    const std::vector<uint32_t>& KeyOrder() const { return m_KeyOrder; }
    // Changes whenever KeyOrder does.
    uint64_t KeyOrderVersion() const { return m_KeyOrderVersion; }
    size_t RendererCount() const { return m_Count; }

private:
    void AssignKeys(MeshRenderer& r);
    void ReleaseKeys(MeshRenderer& r);
    uint32_t KeyFor(const Mesh* mesh, const Material* material, int subMesh, int layer);
    bool CanSettle(const MeshRenderer& r) const;
    void AddMoving(MeshRenderer& r);
    void RemoveMoving(MeshRenderer& r);
    void AddToCell(MeshRenderer& r);
    void RemoveFromCell(MeshRenderer& r);
    void RebuildCell(Cell& cell);
    void CheckMeshEdits();
    void SortKeys();
    void Measure(const MeshRenderer& r);  // into the moving draws

    std::vector<Key> m_Keys;
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_KeyIndex;  // by mesh and material ids
    std::vector<uint32_t> m_KeyOrder;
    uint64_t m_KeyOrderVersion = 0;
    bool m_KeysChanged = false;
    uint64_t m_NextCellVersion = 1;
    std::vector<Cell> m_Cells;
    std::unordered_map<uint64_t, uint32_t> m_CellIndex;  // by cell coordinates
    std::vector<uint32_t> m_DirtyCells;
    std::vector<MeshRenderer*> m_Moving;
    std::vector<MovingDraw> m_MovingDraws;
    std::vector<uint32_t> m_MovingKeys;
    std::vector<uint32_t> m_MovingCounts;
    struct Pending {
        uint32_t key;
        uint32_t member;
    };
    std::vector<Pending> m_Scratch;
    size_t m_Count = 0;
};

}  // namespace eng
