/*
 * Each enabling starts a routine that waits kDelay seconds and then switches off the whole object,
 * not just this component.
 */
#include "game/core/common/deactivate_delay.h"

#include "engine/core/game_object.h"

namespace Tarnwick {

void DeactivateDelay::OnEnable() {
    StartRoutine(DisableLater());
}

void DeactivateDelay::Disable() {
    GetGameObject().SetActive(false);
}

eng::Routine DeactivateDelay::DisableLater() {
    co_await eng::WaitSeconds{kDelay};
    Disable();
}

}  // namespace Tarnwick
