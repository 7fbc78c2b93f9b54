/*
 * Reads the mission list in file order, which gives each mission its number, and reports a list
 * too short for the missions that play advances.
 */
#include <string>

#include "game/core/config/config_limits.h"
#include "game/core/config/config_readers.h"

namespace Tarnwick {

namespace {

// Play advances missions 0 to 4: floors, hook throws, walls, eating, fishnet catches.
constexpr size_t kAdvancedMissions = 5;

void ReadMission(JsonObjectReader& reader, Mission& out) {
    reader.Read("nameMission", out.nameMission, Presence::Optional);
    reader.Read("description", out.description);
    reader.Read("icon", out.icon);
    reader.Read("countToComplete", out.countToComplete, ConfigLimits::kMissionCount);
    reader.Read("expReward", out.expReward, ConfigLimits::kReward);
    reader.Read("coinReward", out.coinReward, ConfigLimits::kReward, Presence::Optional);
}

}  // namespace

void ReadMissionConfig(JsonObjectReader& root, MissionConfig& out) {
    // A missing or mistyped list is reported by this call; going on would add a message about 0
    // missions. ReadObjects looks the array up again, but by then it cannot fail.
    if (!root.Array("missions")) return;
    root.ReadObjects("missions", out.missions, ReadMission);
    // Extra missions are accepted; only fewer than five are reported.
    if (out.missions.size() < kAdvancedMissions) {
        root.Report("missions", std::to_string(out.missions.size()) +
                                    " missions, play advances missions 0 to " +
                                    std::to_string(kAdvancedMissions - 1));
    }
}

}  // namespace Tarnwick
