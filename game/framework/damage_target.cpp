/*
 * Searches the ancestors twice, so a building piece far up the chain wins over a creature nearer
 * to the hit; the second search settles for the nearest target.
 */
#include "game/framework/damage_target.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Tarnwick {

DamageTarget* FindDamageTarget(eng::GameObject& hit) {
    for (eng::Transform* t = &hit.GetTransform(); t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* d = dynamic_cast<DamageTarget*>(c.get());
                d && d->DamageKind() == DamageTarget::Kind::BuildingPiece)
                return d;
    return hit.GetComponentInParent<DamageTarget>(true);
}

}  // namespace Tarnwick
