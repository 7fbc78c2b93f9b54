#pragma once
// Draws a mesh with one material per sub-mesh (extra materials draw the whole
// mesh again). Shared materials are the ones handed in; Material() and
// Materials() give this renderer its own copies on first use, which leaves
// other renderers alone but draws in a batch of its own. The world bounds
// are kept until the transform or the mesh changes.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

class RenderScene;

class MeshRenderer : public Component, private TransformListener {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    const std::vector<std::shared_ptr<eng::Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<eng::Material>> materials);
    std::shared_ptr<eng::Material> SharedMaterial() const {
        return m_Materials.empty() ? nullptr : m_Materials[0];
    }
    void SetSharedMaterial(std::shared_ptr<eng::Material> material);

    // This renderer's own copy of the first material (made on first call).
    std::shared_ptr<eng::Material> Material();
    // Own copies of all materials (made on first call).
    const std::vector<std::shared_ptr<eng::Material>>& Materials();
    // Uses the given materials as they are (they may be shared with others);
    // a later Material() call copies them first.
    void SetMaterials(std::vector<std::shared_ptr<eng::Material>> materials);

    // World-space box around the mesh, from its bounds and the transform.
    const Bounds& WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    friend class DrawList;

    void OnTransformChanged(Transform& transform) override;
    void DrawingChanged();

    std::shared_ptr<Mesh> m_Mesh;
    std::vector<std::shared_ptr<eng::Material>> m_Materials;
    std::vector<bool> m_Owned;  // which entries are this renderer's copies
    mutable Bounds m_Bounds;
    mutable uint32_t m_BoundsMeshVersion = 0;
    mutable bool m_BoundsDirty = true;

    // Kept by the render scene while the renderer is drawn.
    RenderScene* m_Scene = nullptr;
    std::vector<uint32_t> m_Keys;  // batch key per material
    int m_KeyLayer = -1;           // the layer the keys were made for
    int m_Cell = -1;               // grid cell, or -1 while moving
    int m_Slot = -1;               // in the cell's members or the moving list
    int m_StillFrames = 0;
    bool m_Moved = false;
};

}  // namespace eng
