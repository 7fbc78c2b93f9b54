/*
 * Runs the shark's own state update and, while the hunt switch is on, counts time toward the hunt;
 * firing clears both switch and timer, so another hunt needs a new SetHunting(true).
 */
#include "game/ocean/shark_controller.h"

#include "engine/core/time.h"
#include "game/ocean/shark_ai.h"

namespace Tarnwick {

void SharkController::Init(eng::Transform* player) {
    timerHunt = 0.0f;
    isSetHunt = false;
    if (sharkObj) sharkObj->Init(player);
}

void SharkController::SetHunting(bool isHunting) {
    if (isHunting) isSetHunt = true;
    else SetActiveShark();
}

void SharkController::SetActiveShark() {
    isSetHunt = false;
    if (!sharkObj) return;
    // Read before SetState(SWIM) overwrites it: StopAfterHunt is called only when a hunt was
    // really under way.
    const bool wasHunting = sharkObj->stateShark == SharkState::HUNT;
    sharkObj->SetState(SharkState::SWIM);
    if (wasHunting) sharkObj->StopAfterHunt();
    sharkObj->InitRestart();
}

void SharkController::Update() {
    if (!sharkObj) return;
    sharkObj->UpdState();
    if (!isSetHunt) return;
    timerHunt += eng::Time::DeltaTime();
    if (timeToHunt <= timerHunt) {
        timerHunt = 0.0f;
        isSetHunt = false;
        sharkObj->SetState(SharkState::HUNT);
        // Its approach is heard before it is seen; players without sound read it.
        if (sharkObj->links.subtitle) sharkObj->links.subtitle(kHuntSubtitle);
    }
}

}  // namespace Tarnwick
