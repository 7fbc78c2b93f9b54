/*
 * Assembles the boat as one root object with its collider, body and components, plus child objects
 * for the motor, seat and exit point. The controller is handed pointers to these parts after they
 * are created, and it is what the caller gets back.
 */
#include "game/scenes/boat_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/art/procedural_art.h"
#include "game/building/boat_controller.h"
#include "game/building/interact_build.h"
#include "game/ocean/ocean_layers.h"

namespace Tarnwick {

namespace {

// The offset is local to the parent, so the part moves and turns with the boat.
eng::GameObject* Child(eng::World& world, eng::GameObject& parent, const char* name, const glm::vec3& local) {
    eng::GameObject* go = world.CreateObject(name, &parent.GetTransform());
    go->GetTransform().SetLocalPosition(local);
    return go;
}

}  // namespace

BoatController& BuildBoat(eng::World& world) {
    eng::GameObject* root = world.CreateObject(kBoatObjectName);
    root->GetTransform().SetPosition(kBoatMooring);
    // On the pieces' layer: the interaction ray finds its seat and the hook lands on it.
    root->SetLayer(kBuildingLayer);
    eng::ProceduralArt::AddRenderer(*root, "Boat");
    // The hull up to its thwarts; the rider stands on top of it.
    root->AddComponent<eng::BoxCollider>(glm::vec3(1.5f, 0.55f, 2.9f), glm::vec3(0.0f, 0.17f, 0.05f));
    eng::Rigidbody* body = root->AddComponent<eng::Rigidbody>();
    // Without gravity the body does not fall by itself, so nothing set here pulls it below its
    // mooring height.
    body->SetUseGravity(false);
    body->SetMass(1.0f);
    body->SetDrag(0.4f);
    body->SetAngularDrag(1.2f);
    body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);

    BoatController* boat = root->AddComponent<BoatController>();
    boat->rb = body;
    eng::GameObject* motor = Child(world, *root, "Motor", {0.0f, 0.3f, -1.42f});
    eng::ProceduralArt::AddRenderer(*motor, "BoatMotor");
    boat->motor = motor;
    boat->seat = Child(world, *root, "Seat", {0.0f, 0.5f, -0.85f});
    // On the boat's +x side: at the mooring, unrotated, this is (-4.2 + 1.45, 0.1 + 0.5, 1.9) =
    // (-2.75, 0.6, 1.9).
    boat->getOffAt = Child(world, *root, "GetOff", {1.45f, 0.5f, 0.0f});

    // Sits on the root beside the collider, where RaycastManager::InteractiveOf finds it from a
    // hit on the hull.
    InteractBuild* board = root->AddComponent<InteractBuild>();
    board->typeInt = TypeInteract::BOAT;
    return *boat;
}

}  // namespace Tarnwick
