#include "game/ocean/box_item_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "game/ocean/object_controller.h"

namespace Tarnwick {

void BoxItemController::Init(const ResConfig& conf) {
    resConfig = &conf;
    timerCreate = createRes;
    timerChangePoint = changePoint;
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
    return std::clamp(std::min(resConfig->resCount, withDelay), 0, ResConfig::kMaxResCount);
}

void BoxItemController::CreatingBoxes() {
    const float dt = eng::Time::DeltaTime();
    timerChangePoint -= dt;
    if (timerChangePoint < 0.0f) {
        timerChangePoint = changePoint;
        curPoint = pointsCount > 0 ? (curPoint + 1) % pointsCount : 0;
    }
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
    item->GetTransform().SetPositionAndRotation(
        at.Position() + glm::vec3(kSpawnRadius * r.x, 0.0f, kSpawnRadius * r.y), at.Rotation() * turn);
    return item;
}

}  // namespace Tarnwick
