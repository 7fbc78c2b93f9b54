/*
 * Searches the parents only when the cached entity is no longer alive.
 */
#include "game/framework/entity_component.h"

namespace Vornholt {

Entity* EntityComponent::Entity() {
    return FindInParents(m_Entity);
}

}  // namespace Vornholt
