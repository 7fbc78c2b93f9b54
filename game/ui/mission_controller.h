#pragma once
// Counts the player's actions for each mission and remembers which rewards
// were taken. Progress starts at 0 in every game; a taken reward is stored at
// once under "Mission" + number and stays taken in later games.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/config/mission_config.h"

namespace Tarnwick {

class ScreenMissions;

class MissionController : public eng::Component {
public:
    static constexpr const char* kObjectName = "MissionController";
    // Mission numbers the game advances.
    static constexpr int kFloors = 0, kHookThrows = 1, kWalls = 2, kEating = 3, kFishnet = 4;

    const MissionConfig* missionConfig = nullptr;
    std::vector<int32_t> amount;  // never above the mission's countToComplete
    std::vector<bool> isTake;     // a taken mission no longer counts

    static std::string StoreKey(int dx) { return "Mission" + std::to_string(dx); }

    void Init(ScreenMissions* screen);
    // A number outside the list is ignored.
    void SetMission(int dx);
    void SetTaked(int dx);

    int Count() const { return static_cast<int>(amount.size()); }
    bool Has(int dx) const { return dx >= 0 && dx < Count(); }
    bool IsComplete(int dx) const;
};

}  // namespace Tarnwick
