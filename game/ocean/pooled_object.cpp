/*
 * Judges by the transform's parent whether an object is back in its pool; a return without a
 * living holder only switches it off.
 */
#include "game/ocean/pooled_object.h"

#include "engine/core/game_object.h"

namespace Tarnwick {

bool PooledObject::IsHeld() const {
    eng::GameObject* h = holder.Get();
    return h && GetTransform().Parent() == &h->GetTransform();
}

void PooledObject::ReturnToPool() {
    GetGameObject().SetActive(false);
    if (eng::GameObject* h = holder.Get(); h && !IsHeld()) GetTransform().SetParent(&h->GetTransform(), true);
}

}  // namespace Tarnwick
