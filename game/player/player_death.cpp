/*
 * Makes the head kinematic, then deactivates its object; with no head assigned it does nothing.
 */
#include "game/player/player_death.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace Vornholt {

void PlayerDeath::OnEntityStart() {
    if (!m_Head) return;
    m_Head->SetKinematic(true);
    m_Head->GetGameObject().SetActive(false);
}

}  // namespace Vornholt
