/*
 * The humanoid has its own cache beside the base's entity cache.
 */
#include "game/framework/humanoid_component.h"

namespace Vornholt {

Humanoid* HumanoidComponent::Humanoid() {
    return FindInParents(m_Humanoid);
}

}  // namespace Vornholt
