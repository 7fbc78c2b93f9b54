#pragma once
// A placed piece of the raft (floor, wall, pillar, furniture, fishnet,
// station) on the root of its object. It knows its name and hit points and
// breaks apart when they run out; the HUD's target panel shows it while it is
// being hit. Pieces live under a BuildingParent, whose links they use.
//
// Templates carry the record's name and health, so a piece restored from a
// saved game without Init is the same piece again.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/config/enums.h"
#include "game/framework/damage_target.h"

namespace Tarnwick {

class BuildingParent;
class Socket;

class BuildingPiece : public eng::Component, public DamageTarget {
public:
    static constexpr float kPlacementFxSeconds = 1.5f;

    std::string nameBuild = "Wall";
    BuildingSpace buildSpace = BuildingSpace::NONE;
    eng::Ref<eng::GameObject> m_PlacementFX;
    std::vector<eng::Ref<Socket>> m_Sockets;
    bool m_Initialized = false;
    float maxHp = 100.0f;
    float curHp = 100.0f;
    bool isDestructFX = false;
    bool isImmortal = false;

    const std::string& NameBuild() const { return nameBuild; }
    eng::GameObject* PlacementFX() const { return m_PlacementFX.Get(); }
    const std::vector<eng::Ref<Socket>>& Sockets() const { return m_Sockets; }

    void Start() override { m_Initialized = true; }
    void OnDestroy() override;

    void Init(float hp, const std::string& _name);
    void DeactivateFX();
    const std::string& GetName() const { return nameBuild; }
    float GetHp() const { return maxHp > 0.0f ? curHp / maxHp : 0.0f; }

    Kind DamageKind() const override { return Kind::BuildingPiece; }
    // A hit takes a random amount between 2/3 and 3/2 of `_damage`.
    void TakeDamage(float _damage) override;
    // The break: sound, the wood-chip burst, and the piece's object goes.
    void DestructBuild();

    // The parent that holds this piece, or null for a piece placed elsewhere.
    BuildingParent* Parent() const;

private:
    eng::Routine DeactivateFXLater();
};

}  // namespace Tarnwick
