#include "game/framework/entity.h"

#include <vector>

#include "engine/core/game_object.h"
#include "game/framework/entity_component.h"

namespace Vornholt {

void Entity::Start() {
    // Inactive components too: they may be switched on later and must be wired by then.
    std::vector<EntityComponent*> components;
    GetGameObject().GetComponentsInChildren(components, true);
    for (EntityComponent* component : components) component->OnEntityStart();
}

}  // namespace Vornholt
