#pragma once
// Base of every component that talks through an entity's channels. The
// entity is found on the component's own object or the nearest ancestor,
// and cached until it is destroyed.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/framework/entity.h"

namespace Vornholt {

class EntityComponent : public eng::Component {
public:
    Vornholt::Entity* Entity();

    // Called once by the entity when it starts.
    virtual void OnEntityStart() {}

protected:
    EntityComponent() = default;

    // Own object first, then ancestors, inactive ones included.
    template <class T>
    T* FindInParents(eng::Ref<T>& cache) {
        if (!cache.Alive()) cache.Reset(GetGameObject().GetComponentInParent<T>(true));
        return cache.Get();
    }

private:
    eng::Ref<Vornholt::Entity> m_Entity;
};

}  // namespace Vornholt
