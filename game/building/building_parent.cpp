/*
 * Creates and clears the pieces under one transform and measures how far they spread. Changes
 * merely set a dirty flag; LateUpdate then makes one pass over the children and tells the listener
 * when the result differs. The transform's child list is the sole record of the pieces, so there
 * is no second list to keep in step.
 */
#include "game/building/building_parent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/building/building_piece.h"
#include "game/core/config/item.h"

namespace Tarnwick {

BuildingPiece* BuildingParent::CreatePiece(const BuildingObj& record, const glm::vec3& position,
                                           const glm::quat& rotation, bool init) {
    eng::GameObject* go = GetWorld().Instantiate(record.worldObject.name, position, rotation, &GetTransform());
    if (!go) return nullptr;
    BuildingPiece* piece = go->GetComponent<BuildingPiece>();
    if (!piece) piece = go->AddComponent<BuildingPiece>();
    if (init) piece->Init(record.hpObj, record.nameTxt);
    m_ReachDirty = true;
    return piece;
}

void BuildingParent::GetPieces(std::vector<BuildingPiece*>& out) const {
    for (const eng::Transform* child : GetTransform().Children()) {
        const eng::GameObject& go = child->GetGameObject();
        if (go.IsDestroyed()) continue;
        if (BuildingPiece* piece = go.GetComponent<BuildingPiece>()) out.push_back(piece);
    }
}

void BuildingParent::ClearPieces() {
    eng::World& world = GetWorld();
    // Detaching the last child shrinks the count, which is what ends the loop.
    while (GetTransform().ChildCount() > 0) {
        eng::Transform* child = GetTransform().GetChild(GetTransform().ChildCount() - 1);
        child->SetParent(nullptr);
        world.Destroy(&child->GetGameObject());
    }
    // Detached pieces no longer find this parent in their OnDestroy, so the flag is set here.
    m_ReachDirty = true;
}

void BuildingParent::LateUpdate() {
    if (!m_ReachDirty) return;
    m_ReachDirty = false;
    float reach = 0.0f;
    for (const eng::Transform* child : GetTransform().Children()) {
        if (child->GetGameObject().IsDestroyed()) continue;
        const glm::vec3 at = child->LocalPosition();
        // Pieces at (3, 0, -7) and (5, 0, 2) give a reach of 7; height is ignored.
        reach = std::max({reach, std::abs(at.x), std::abs(at.z)});
    }
    if (reach == m_Reach) return;
    m_Reach = reach;
    if (links.reachChanged) links.reachChanged(reach);
}

}  // namespace Tarnwick
