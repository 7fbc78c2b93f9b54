#include "game/scenes/sea_ladder_builder.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/art/procedural_art.h"
#include "game/player/player_movement.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick {

namespace {
// In the ladder's frame: +X away from the raft, y the world height.
constexpr glm::vec3 kMeshOffset{0.05f, -1.25f, 0.0f};
constexpr float kTriggerWidth = 1.6f;
// A climb goes straight up, so the trigger reaches only a hand's width out:
// the swimmer takes hold at the raft's side, close enough to step onto the
// deck when the climb ends above it.
constexpr float kSeaTriggerInner = -0.15f;
constexpr float kSeaTriggerOuter = 0.2f;
constexpr float kSeaTriggerBottom = -3.0f;
constexpr float kTriggerAboveDeck = 0.8f;

struct Span {
    float inner, outer, bottom, top;
};

eng::GameObject* Trigger(eng::World& world, eng::Transform& ladder, const char* name, const char* tag,
                         const Span& span) {
    eng::GameObject* go = world.CreateObject(name, &ladder);
    go->SetTag(tag);
    go->SetLayer(kTriggerLayer);
    const glm::vec3 size{span.outer - span.inner, span.top - span.bottom, kTriggerWidth};
    const glm::vec3 center{(span.inner + span.outer) * 0.5f, (span.bottom + span.top) * 0.5f, 0.0f};
    go->AddComponent<eng::BoxCollider>(size, center)->SetTrigger(true);
    return go;
}
}  // namespace

SeaLadder BuildSeaLadder(eng::World& world, eng::Transform* parent, const glm::vec3& edge,
                         const glm::vec3& outward, float deckHeight) {
    SeaLadder ladder;
    ladder.root = world.CreateObject("SeaLadder", parent);
    eng::Transform& t = ladder.root->GetTransform();
    // At sea level, so the heights in the ladder's frame are world heights.
    t.SetPosition({edge.x, 0.0f, edge.z});
    // Local +X onto `outward`: a turn about +Y by a maps +X to (cos a, 0, -sin a).
    const float yaw = glm::degrees(std::atan2(-outward.z, outward.x));
    t.SetRotation(eng::EulerToQuat({0.0f, yaw, 0.0f}));

    eng::GameObject* mesh = world.CreateObject("LadderMesh", &t);
    mesh->GetTransform().SetLocalPosition(kMeshOffset);
    eng::ProceduralArt::AddRenderer(*mesh, "Ladder");

    ladder.seaTrigger =
        Trigger(world, t, "LadderSea", Vornholt::PlayerMovement::kLadderTag,
                {kSeaTriggerInner, kSeaTriggerOuter, kSeaTriggerBottom, deckHeight + kTriggerAboveDeck});
    return ladder;
}

}  // namespace Tarnwick
