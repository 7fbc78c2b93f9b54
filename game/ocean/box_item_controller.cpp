/*
 * Releases debris around one active child point at a time, and fits the spawn ring and border to
 * the raft's size. Init stores the configuration and collects the points, and must run before
 * CreatingBoxes can spawn anything. CreatingBoxes advances the clocks, SpawnPass picks the kinds
 * that are due, and SpawnKind takes an object from the pool and places it. FitToRaft works apart
 * from the clocks but moves the same points.
 */
#include "game/ocean/box_item_controller.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "game/ocean/box_item.h"
#include "game/ocean/object_controller.h"

namespace Tarnwick {

namespace {

// Walls are 2 thick and 2h + 2 long, so they overlap at the corners: with h = 75 the wall at x =
// 75 spans z from -76 to 76, and the one at z = 75 covers 74 to 76. Children pair with rows by
// index, so their order matters.
void LayOutBorder(eng::Transform& border, float h) {
    const struct {
        glm::vec3 center;
        glm::vec3 size;
    } walls[] = {
        {{h, 0.0f, 0.0f}, {2.0f, 10.0f, 2.0f * h + 2.0f}},
        {{-h, 0.0f, 0.0f}, {2.0f, 10.0f, 2.0f * h + 2.0f}},
        {{0.0f, 0.0f, h}, {2.0f * h + 2.0f, 10.0f, 2.0f}},
        {{0.0f, 0.0f, -h}, {2.0f * h + 2.0f, 10.0f, 2.0f}},
    };
    for (size_t i = 0; i < std::size(walls) && i < border.Children().size(); ++i) {
        eng::Transform& wall = *border.Children()[i];
        wall.SetLocalPosition(walls[i].center);
        if (auto* box = wall.GetGameObject().GetComponent<eng::BoxCollider>()) box->SetSize(walls[i].size);
    }
}

}  // namespace

void BoxItemController::FitToRaft(float reach) {
    // Measured from the base reach, not the current size, so repeated calls do not add up. A reach
    // of 12.1 gives a ring of 55 and a border of 85; anything up to 2.1 gives the base sizes.
    const float grow = std::max(0.0f, reach - kBaseRaftReach);
    spawnRingRadius = kSpawnRingRadius + grow;
    for (eng::Transform* point : GetTransform().Children()) {
        const glm::vec3 at = point->LocalPosition();
        const float out = std::sqrt(at.x * at.x + at.z * at.z);
        // Keeps the bearing and changes the distance: a point at x 3, z 4 is 5 out, so a ring of
        // 45 scales it by 9 to 27, 36. A point in the middle has no bearing and would divide by
        // zero.
        if (out > 0.0f) point->SetLocalPosition(glm::vec3(at.x, 0.0f, at.z) * (spawnRingRadius / out));
    }
    const float half = kBorderHalfSize + grow;
    // Compared before the old size is overwritten; only a shrinking border can leave debris
    // outside.
    const bool pulledIn = half < borderHalfSize;
    borderHalfSize = half;
    if (eng::GameObject* walls = border.Get()) LayOutBorder(walls->GetTransform(), half);
    ObjectController* pools = objController.Get();
    if (!pulledIn || !pools) return;
    for (const ObjPull& pool : pools->objectsPool)
        for (const eng::Ref<eng::GameObject>& member : pool.members) {
            eng::GameObject* go = member.Get();
            if (!go || !go->ActiveSelf()) continue;
            const BoxItem* item = go->GetComponent<BoxItem>();
            const glm::vec3 at = go->GetTransform().Position();
            // The larger of |x| and |z| fits the square shape: with a half size of 75, (80, 10) is
            // outside and (70, 70) inside. Hooked items stay, as the hook holds them.
            if (item && !item->isHooked && std::max(std::abs(at.x), std::abs(at.z)) > half) go->SetActive(false);
        }
}

void BoxItemController::Init(const ResConfig& conf) {
    resConfig = &conf;
    timerCreate = createRes;
    timerChangePoint = changePoint;
    // KindCount reads resConfig, so that is set first. Clocks start at zero because the spawns
    // below count as each kind's first.
    timerDelay.assign(static_cast<size_t>(KindCount()), 0.0f);
    curPoint = 0;
    pointsStart.clear();
    for (eng::Transform* child : GetTransform().Children()) pointsStart.emplace_back(&child->GetGameObject());
    pointsCount = static_cast<int32_t>(pointsStart.size());
    for (int k = 1; k <= KindCount(); ++k) SpawnKind(k);
}

int32_t BoxItemController::KindCount() const {
    if (!resConfig) return 0;
    // A kind needs a delay and a pool; the configuration is checked at load, this keeps a bad one harmless.
    const int32_t withDelay = static_cast<int32_t>(resConfig->resDelay.size());
    // The shortest source wins: a resCount of 6 with 4 delays gives 4 kinds.
    return std::clamp(std::min(resConfig->resCount, withDelay), 0, ResConfig::kMaxResCount);
}

void BoxItemController::CreatingBoxes() {
    const float dt = eng::Time::DeltaTime();
    timerChangePoint -= dt;
    if (timerChangePoint < 0.0f) {
        timerChangePoint = changePoint;
        curPoint = pointsCount > 0 ? (curPoint + 1) % pointsCount : 0;
    }
    // With changePoint at 60, spawning runs for 35 seconds and pauses for 25. A changePoint of 25
    // or less would return here every time.
    if (timerChangePoint <= kQuietSeconds) return;
    timerCreate -= dt;
    for (float& t : timerDelay) t += dt;
    if (timerCreate < 0.0f) {
        SpawnPass();
        timerCreate = createRes;
    }
}

void BoxItemController::SpawnPass() {
    const int32_t kinds = std::min(KindCount(), static_cast<int32_t>(timerDelay.size()));
    for (int32_t k = 1; k <= kinds; ++k) {
        float& since = timerDelay[static_cast<size_t>(k - 1)];
        // Delays are checked only on a pass, so with passes a second apart a delay of 2.5 is met
        // at about 3 seconds. The clock restarts even if the pool had nothing to give.
        if (since >= resConfig->resDelay[static_cast<size_t>(k - 1)]) {
            SpawnKind(k);
            since = 0.0f;
        }
    }
}

eng::GameObject* BoxItemController::SpawnKind(int k) {
    if (curPoint < 0 || curPoint >= pointsCount) return nullptr;
    eng::GameObject* point = pointsStart[static_cast<size_t>(curPoint)].Get();
    ObjectController* pools = objController.Get();
    if (!pools || !point) return nullptr;
    const glm::vec2 r = eng::Random::InsideUnitCircle();
    eng::GameObject* item = pools->GetObjRes(k);
    if (!item) return nullptr;
    const eng::Transform& at = point->GetTransform();
    const glm::quat turn =
        eng::AngleAxis(eng::Random::Range(-kSpawnTurnDegrees, kSpawnTurnDegrees), eng::kUp);
    // Scatters within 14 units of the point at its own height. The random turn goes on top of the
    // point's rotation and so sets the drift, since BoxItem moves along its forward direction.
    item->GetTransform().SetPositionAndRotation(
        at.Position() + glm::vec3(kSpawnRadius * r.x, 0.0f, kSpawnRadius * r.y), at.Rotation() * turn);
    return item;
}

}  // namespace Tarnwick
