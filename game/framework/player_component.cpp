/*
 * Finds the player among the parents and caches it separately from the entity.
 */
#include "game/framework/player_component.h"

namespace Vornholt {

Player* PlayerComponent::Player() {
    return FindInParents(m_Player);
}

}  // namespace Vornholt
