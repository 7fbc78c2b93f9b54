#pragma once
// The shark: where it swims, how fast, how hard it bites, how long it takes
// to come hunting and to come back after dying.
#include <vector>

#include <glm/vec2.hpp>

namespace Tarnwick {

struct SharkConfig {
    std::vector<glm::vec2> patrolPoints;  // (x, z), a closed ring around the raft; at least one
    float swimHeight = -0.6f;             // y of the back at the surface
    float diveHeight = -4.0f;             // y a dive under an obstacle goes down to
    float speedMove = 1.5f;               // cruising, m/s
    float maxSpeed = 3.0f;
    float speedDive = 1.2f;               // vertical, m/s
    float maxSpeedRot = 1.6f;             // turn rate bound
    float reach = 1.8f;                   // a patrol point is reached, the player is bitten, within this
    float maxHp = 100.0f;
    float damage = 5.0f;                  // nominal bite
    float biteDelay = 1.0f;               // time unit of the bite
    float respawnDelay = 30.0f;           // seconds from death to return
    float timeFloatUp = 2.0f;             // seconds between upward probes while down
    float timeToHunt = 5.0f;              // seconds in the water before the hunt
};

}  // namespace Tarnwick
