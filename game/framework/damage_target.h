#pragma once
// Something a melee hit can damage: building pieces and creatures implement
// it on the object that carries their collider (or a parent of it).
namespace Tarnwick {

class DamageTarget {
public:
    enum class Kind { BuildingPiece, Creature };

    virtual Kind DamageKind() const = 0;
    virtual void TakeDamage(float amount) = 0;

protected:
    ~DamageTarget() = default;
};

}  // namespace Tarnwick
