/*
 * Keeps a count and a taken flag per mission in two vectors indexed by mission number. Init sizes
 * both from the config and must run first: until then Has rejects every number and the other calls
 * do nothing.
 */
#include "game/ui/mission_controller.h"

#include "engine/store/prefs.h"
#include "game/ui/screen_missions.h"

namespace Tarnwick {

void MissionController::Init(ScreenMissions* screen) {
    const size_t n = missionConfig ? missionConfig->missions.size() : 0;
    amount.assign(n, 0);
    isTake.assign(n, false);
    if (screen && missionConfig) screen->Init(*missionConfig, *this);
    // The default of -1 makes a mission without a stored value count as not taken.
    for (size_t i = 0; i < n; ++i)
        if (eng::Prefs::GetInt(StoreKey(static_cast<int>(i)), -1) > 0) isTake[i] = true;
}

void MissionController::SetMission(int dx) {
    if (!Has(dx) || isTake[dx]) return;
    const int32_t target = missionConfig->missions[dx].countToComplete;
    if (amount[dx] < target) ++amount[dx];
}

void MissionController::SetTaked(int dx) {
    if (!Has(dx)) return;
    isTake[dx] = true;
    eng::Prefs::SetInt(StoreKey(dx), 1);
}

bool MissionController::IsComplete(int dx) const {
    return Has(dx) && amount[dx] >= missionConfig->missions[dx].countToComplete;
}

}  // namespace Tarnwick
