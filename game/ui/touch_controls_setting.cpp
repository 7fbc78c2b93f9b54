/*
 * Keeps the choice in the store and applies it to a world's matching objects.
 */
#include "game/ui/touch_controls_setting.h"

#include "engine/core/world.h"
#include "engine/store/prefs.h"

namespace Tarnwick {

bool TouchControlsWanted() {
    return eng::Prefs::GetInt(kTouchControlsKey, 1) != 0;
}

void SetTouchControlsShown(eng::World& world, bool shown) {
    eng::Prefs::SetInt(kTouchControlsKey, shown ? 1 : 0);
    // Matched by name, and only among objects already in the world.
    for (const auto& go : world.Objects())
        if (go && !go->IsDestroyed() && go->Name() == kTouchControlsObject) go->SetActive(shown);
}

}  // namespace Tarnwick
