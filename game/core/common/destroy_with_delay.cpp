/*
 * Hands its object to the world's delayed destruction at Start, so m_Delay must be set before
 * then.
 */
#include "game/core/common/destroy_with_delay.h"

#include "engine/core/world.h"

namespace Tarnwick {

void DestroyWithDelay::Start() {
    GetWorld().Destroy(&GetGameObject(), m_Delay);
}

}  // namespace Tarnwick
