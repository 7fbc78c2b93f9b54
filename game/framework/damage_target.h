#pragma once
// Something a melee hit can damage: building pieces and creatures implement
// it on the object that carries their collider (or a parent of it).
namespace eng {
class GameObject;
}

namespace Tarnwick {

class DamageTarget {
public:
    enum class Kind { BuildingPiece, Creature };

    virtual Kind DamageKind() const = 0;
    virtual void TakeDamage(float amount) = 0;

protected:
    ~DamageTarget() = default;
};

// What a hit on `hit` damages: a building piece on it or a parent first, else
// the nearest target on it or a parent, switched-off objects included; null
// when there is none.
DamageTarget* FindDamageTarget(eng::GameObject& hit);

}  // namespace Tarnwick
