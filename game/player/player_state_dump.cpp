/*
 * Writes a snapshot of the player under the "player" key: motion, water and ladder state, view and
 * interact target. Everything starts from the movement component found in the current world, which
 * leads to the player, its look component and the scene camera. Where a later link is absent, its
 * values fall back to 0 or null, so the set of keys stays the same.
 */
#include "game/player/player_state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/player/player_camera.h"
#include "game/player/player_movement.h"
#include "game/player/raycast_manager.h"

namespace Tarnwick {

namespace {
nlohmann::json Vec3(const glm::vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}
}  // namespace

void DumpPlayerState(nlohmann::json& root) {
    eng::World* world = eng::World::Current();
    auto* move = world ? world->FindObjectOfType<Vornholt::PlayerMovement>() : nullptr;
    if (!move) {
        // Null tells a reader that there is no player, as opposed to one standing at the origin.
        root["player"] = nullptr;
        return;
    }
    nlohmann::json& p = root["player"];
    p["position"] = Vec3(move->GetTransform().Position());
    p["velocity"] = Vec3(move->Velocity());
    p["grounded"] = move->IsGrounded();
    p["inWater"] = move->isWater;
    p["underwater"] = move->links.isUnderwater ? move->links.isUnderwater() : false;
    p["onLadder"] = move->isLadder;
    p["nearLadders"] = move->NearLadders.size();
    p["platformLadders"] = move->PlatformLadders.size();
    p["timeToLadder"] = move->timeToLadder;

    const Vornholt::Player* player = move->Player();
    const Vornholt::PlayerCamera* look = player ? player->Camera() : nullptr;
    p["pitch"] = look ? look->LookAngles().x : 0.0f;
    p["yaw"] = look ? look->LookAngles().y : 0.0f;
    const eng::Camera* camera = look ? look->SceneCamera() : nullptr;
    p["fieldOfView"] = camera ? camera->FieldOfView() : 0.0f;
    p["farClipPlane"] = camera ? camera->FarClipPlane() : 0.0f;
    // What the interact button would use.
    const RaycastManager* ray = world->FindObjectOfType<RaycastManager>();
    const eng::GameObject* target = ray ? ray->targetObjInt.Get() : nullptr;
    // A target gives its name as a string, no target gives JSON null.
    p["interactTarget"] = target ? nlohmann::json(target->Name()) : nlohmann::json();
}

}  // namespace Tarnwick
