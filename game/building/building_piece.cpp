/*
 * Carries a piece from placing to breaking. Init fills in its health and shows the placement
 * effect for a moment; TakeDamage lowers the health, reports it and, at zero, ends in
 * DestructBuild, which destroys the object. Sounds, effects and reports go through the parent's
 * links, looked up at each use, so a piece without a parent still breaks, but silently.
 */
#include "game/building/building_piece.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/math/random.h"
#include "game/building/building_parent.h"

namespace Tarnwick {

namespace {
constexpr int kBreakSound = 3;  // the sound manager's wood break
constexpr int kDestroyEffectPool = 8;
}  // namespace

void BuildingPiece::Init(float hp, const std::string& _name) {
    nameBuild = _name;
    maxHp = curHp = hp;
    // Start sets this too; setting it here lets a placed piece take hits before its Start has run.
    m_Initialized = true;
    if (eng::GameObject* fx = m_PlacementFX.Get()) {
        fx->SetActive(true);
        StartRoutine(DeactivateFXLater());
    }
}

eng::Routine BuildingPiece::DeactivateFXLater() {
    co_await eng::WaitSeconds{kPlacementFxSeconds};
    DeactivateFX();
}

void BuildingPiece::DeactivateFX() {
    if (eng::GameObject* fx = m_PlacementFX.Get()) fx->SetActive(false);
}

BuildingParent* BuildingPiece::Parent() const {
    const eng::Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<BuildingParent>() : nullptr;
}

void BuildingPiece::OnDestroy() {
    // Torn down with its parent (scene unload), nobody needs the new reach.
    BuildingParent* parent = Parent();
    if (parent && !parent->GetGameObject().IsDestroyed()) parent->MarkReachDirty();
}

void BuildingPiece::TakeDamage(float _damage) {
    if (!m_Initialized || isImmortal || GetGameObject().IsDestroyed()) return;
    // A _damage of 30 takes between 20 and 45.
    curHp -= eng::Random::Range(_damage * 2.0f / 3.0f, _damage * 3.0f * 0.5f);
    const BuildingParent* parent = Parent();
    const BuildingPieceLinks* links = parent ? &parent->links : nullptr;
    // curHp may have fallen below zero, so the share is clamped before it is reported.
    if (links && links->setTargetValue) links->setTargetValue(std::clamp(curHp / maxHp, 0.0f, 1.0f));
    const bool alive = curHp > 0.0f;
    if (links && links->updTargetStat) links->updTargetStat(alive, nameBuild);
    if (!alive) DestructBuild();
}

void BuildingPiece::DestructBuild() {
    // This can be called without going through TakeDamage, so it checks for itself that a piece
    // already going does not break twice.
    if (GetGameObject().IsDestroyed()) return;
    const BuildingParent* parent = Parent();
    if (parent && parent->links.playSoundOther) parent->links.playSoundOther(kBreakSound, 1.0f);
    if (isDestructFX && parent && parent->links.getObjPool)
        if (eng::GameObject* fx = parent->links.getObjPool(kDestroyEffectPool))
            fx->GetTransform().SetPosition(GetTransform().Position());
    GetWorld().Destroy(&GetGameObject());
}

}  // namespace Tarnwick
