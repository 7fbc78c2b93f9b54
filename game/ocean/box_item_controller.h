#pragma once
// The debris spawner. Its child objects are the spawn points; one of them is
// active at a time and the next takes over every `changePoint` seconds. Each
// spawn pass (every `createRes` seconds) spawns every resource kind whose
// delay has run out, near the active point and heading along its forward
// direction. Nothing spawns, and the kinds' clocks stand still, during the
// last 25 seconds before each change of point.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/config/res_config.h"

namespace Tarnwick {

class ObjectController;

// Spawn points on a ring of this radius around the starting raft, facing it;
// the border is a square farther out. A raft whose pieces reach farther than
// the starting raft's (kBaseRaftReach) pushes both out by as much, so debris
// never spawns under the deck and the border never lies across it.
inline constexpr float kSpawnRingRadius = 45.0f;
inline constexpr float kBorderHalfSize = 75.0f;
inline constexpr float kBaseRaftReach = 2.1f;

class BoxItemController : public eng::Component {
public:
    static constexpr float kQuietSeconds = 25.0f;  // before each change of point
    static constexpr float kSpawnRadius = 14.0f;   // scatter around the point
    static constexpr float kSpawnTurnDegrees = 14.0f;

    // Set in the scene.
    eng::Ref<ObjectController> objController;
    float changePoint = 60.0f;
    float createRes = 1.0f;

    eng::Ref<eng::GameObject> border;  // its children: the walls at +x, -x, +z and -z
    float spawnRingRadius = kSpawnRingRadius;
    float borderHalfSize = kBorderHalfSize;

    std::vector<eng::Ref<eng::GameObject>> pointsStart;  // the children, in child order
    int32_t pointsCount = 0;
    int32_t curPoint = 0;
    float timerChangePoint = 0.0f;
    float timerCreate = 0.0f;
    std::vector<float> timerDelay;  // per kind: seconds since it last spawned
    const ResConfig* resConfig = nullptr;

    // Takes the spawn points and spawns one item of each kind.
    void Init(const ResConfig& conf);
    // Called by the game controller every frame of play.
    void CreatingBoxes();
    // One item of kind k (1-based) near the active spawn point; nullptr when
    // its pool has none to give or there is no spawn point.
    eng::GameObject* SpawnKind(int k);
    // Moves the spawn ring and the border for a raft whose pieces reach
    // `reach` metres from its middle along x or z. Debris left outside a
    // border pulled in goes back to its pool, as if the border had taken it.
    void FitToRaft(float reach);

private:
    int32_t KindCount() const;
    void SpawnPass();
};

}  // namespace Tarnwick
