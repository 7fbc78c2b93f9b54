/*
 * Reads the shark's patrol ring and tuning values, and checks related values against each other
 * once both are read.
 */
#include "game/core/config/config_readers.h"

namespace Tarnwick {

void ReadSharkConfig(JsonObjectReader& root, SharkConfig& out) {
    std::vector<float> ring;
    root.Read("patrolRing", ring);
    if (ring.size() % 2 != 0) root.Report("patrolRing", "needs x, z pairs, but has " + std::to_string(ring.size()) + " numbers");
    // The flat list is taken in pairs: 1, 2, 3, 4, 5 gives (1, 2) and (3, 4), and the odd 5 is
    // dropped after the report above. Points are appended, so out should start without any.
    for (size_t i = 0; i + 1 < ring.size(); i += 2) out.patrolPoints.emplace_back(ring[i], ring[i + 1]);
    // The shark always swims toward a patrol point: it must have one.
    if (ring.size() < 2) root.Report("patrolRing", "needs at least one point (x, z) for the shark to swim to");
    root.Read("swimHeight", out.swimHeight);
    root.Read("diveHeight", out.diveHeight);
    // If either height could not be read, its default takes part in this comparison. Equal heights
    // are reported too.
    if (out.diveHeight >= out.swimHeight) root.Report("diveHeight", "must be below swimHeight");
    root.Read("speedMove", out.speedMove, NumberRule::Positive);
    root.Read("maxSpeed", out.maxSpeed, NumberRule::Positive);
    // Equal speeds are allowed here.
    if (out.maxSpeed < out.speedMove) root.Report("maxSpeed", "must not be below speedMove");
    root.Read("speedDive", out.speedDive, NumberRule::Positive);
    root.Read("maxSpeedRot", out.maxSpeedRot, NumberRule::Positive);
    root.Read("reach", out.reach, NumberRule::Positive);
    root.Read("maxHp", out.maxHp, NumberRule::Positive);
    root.Read("damage", out.damage, NumberRule::NonNegative);
    root.Read("biteDelay", out.biteDelay, NumberRule::Positive);
    root.Read("respawnDelay", out.respawnDelay, NumberRule::NonNegative);
    root.Read("timeFloatUp", out.timeFloatUp, NumberRule::Positive);
    root.Read("timeToHunt", out.timeToHunt, NumberRule::NonNegative);
}

}  // namespace Tarnwick
