/*
 * Assembles the shark's object tree from its configuration and hands back the shark with its
 * controller. The root carries the collider and SharkAI, and below it hang the obstacle probe, the
 * living model and the dead one. SharkAI gets references to these children and switches between
 * the two models itself. The shark is not started here: it stays still until SharkAI::Init is
 * called.
 */
#include "game/ocean/shark_builder.h"

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/art/procedural_art.h"
#include "game/content/shark_model_art.h"
#include "game/core/config/shark_config.h"
#include "game/ocean/ocean_layers.h"
#include "game/ocean/shark_ai.h"
#include "game/ocean/shark_controller.h"

namespace Tarnwick {

namespace {

eng::GameObject* Part(eng::World& world, const char* name, eng::Transform& parent, std::string_view mesh,
                      const glm::vec3& at) {
    eng::GameObject* go = world.CreateObject(name, &parent);
    go->GetTransform().SetLocalPosition(at);
    eng::ProceduralArt::AddRenderer(*go, mesh);
    return go;
}

}  // namespace

SharkObjects BuildShark(eng::World& world, const SharkConfig& config, const eng::AnimationLibrary* clips,
                        eng::LayerMask border) {
    SharkObjects out;
    eng::GameObject* root = world.CreateObject("Shark");
    root->SetLayer(kSharkLayer);
    root->SetTag("Flesh");  // what a hit on it looks and sounds like
    // Without patrol points the shark still gets a starting place, but its path stays empty and it
    // swims straight ahead.
    const glm::vec2 first = config.patrolPoints.empty() ? glm::vec2(0.0f, 10.0f) : config.patrolPoints[0];
    root->GetTransform().SetPosition({first.x, config.swimHeight, first.y});
    auto* collider = root->AddComponent<eng::CapsuleCollider>(0.4f, 3.4f);
    // Laid along Z, the axis on which the probe and the tail are placed as well.
    collider->SetDirection(eng::CapsuleDirection::Z);

    auto* shark = root->AddComponent<SharkAI>();
    shark->speedMove = config.speedMove;
    shark->maxSpeed = config.maxSpeed;
    shark->_damage = config.damage;
    shark->maxSpeedRot = config.maxSpeedRot;
    shark->speedDive = config.speedDive;
    shark->startPos = config.swimHeight;
    shark->underwaterPos = config.diveHeight;
    shark->distToPlayer = config.reach;
    shark->maxHp = config.maxHp;
    // Init fills the health again; until then this keeps it from reading as zero.
    shark->curHp = config.maxHp;
    shark->delayDeath = config.respawnDelay;
    shark->timeFloatUp = config.timeFloatUp;
    shark->delay = config.biteDelay;
    shark->maskBorder = border;
    // The configuration gives points as x and z; all of them are put at swimming height.
    for (const glm::vec2& p : config.patrolPoints) shark->pathList.emplace_back(p.x, config.swimHeight, p.y);

    eng::GameObject* probe = world.CreateObject("PointCheck", &root->GetTransform());
    // Half of the capsule's 3.4, so obstacle checks start from the end of the body and not from
    // its middle.
    probe->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.7f});
    shark->pointCheck = probe;

    eng::GameObject* model = world.CreateObject("SharkModel", &root->GetTransform());
    Part(world, "Front", model->GetTransform(), "SharkFront", glm::vec3(0.0f));
    eng::GameObject* rear = Part(world, "Rear", model->GetTransform(), "SharkRear", glm::vec3(0.0f));
    // Hung under the rear part, so the tail follows when the rear moves.
    Part(world, "Tail", rear->GetTransform(), "SharkTail", {0.0f, 0.0f, art::kSharkTailJoint});
    shark->meshShark = model;
    // Without the clips or their controller, anim stays empty and SharkAI skips its animator
    // calls.
    if (const eng::AnimatorController* c = clips ? clips->FindController("shark") : nullptr) {
        auto* animator = model->AddComponent<eng::Animator>();
        animator->SetController(c);
        shark->anim = animator;
    }

    // A sibling of the living model, not its child: SharkAI switches that model off at death,
    // which would hide this one too.
    eng::GameObject* dead = world.CreateObject("DeadShark", &root->GetTransform());
    eng::ProceduralArt::AddRenderer(*dead, "Shark");
    dead->SetActive(false);
    shark->deathModel = dead;

    out.shark = shark;
    out.controller = world.CreateObject("SharkController")->AddComponent<SharkController>();
    out.controller->sharkObj = shark;
    out.controller->timeToHunt = config.timeToHunt;
    return out;
}

}  // namespace Tarnwick
