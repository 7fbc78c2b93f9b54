#pragma once
// The interaction ray on a player with a world camera, the gameplay screen's
// two buttons on a canvas, and helpers that put pickups and debris in front
// of the camera. The ray is advanced once per frame, as the game loop does.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/inventory/item_pickup.h"
#include "game/inventory/pickup_layer.h"
#include "game/ocean/box_item.h"
#include "game/ocean/ocean_layers.h"
#include "game/player/raycast_manager.h"

namespace raycast_test {

using Tarnwick::RaycastManager;

constexpr double kFrame = 1.0 / 60.0;
constexpr glm::vec3 kEye{0.0f, 1.5f, 0.0f};

class RayLoop : public eng::Component {
public:
    RaycastManager* ray = nullptr;
    void Update() override { ray->UpdRaycast(); }
};

class RaycastTest : public ::testing::Test {
protected:
    RaycastTest() {
        eng::Screen::SetSize(1920, 1080);
        world.AddSystem<eng::PhysicsWorld>();
        eng::TweenSystem::Install(world);
        eng::UISystem::Install(world);
        canvas = world.CreateObject("HUD")->AddComponent<eng::Canvas>();
        take = &Button("btnTake", {1700.0f, 400.0f});
        interact = &Button("btnInteract", {1300.0f, 300.0f});

        eng::GameObject* player = world.CreateObject("Player");
        eng::GameObject* head = world.CreateObject("WorldCamera", &player->GetTransform());
        head->GetTransform().SetPosition(kEye);
        cam = head->AddComponent<eng::Camera>();
        ray = player->AddComponent<RaycastManager>();
        ray->worldCam = cam;
        ray->layerMask = Tarnwick::kPickupMask;
        ray->layerInteract = eng::LayerBit(Tarnwick::kDebrisLayer) | eng::LayerBit(Tarnwick::kBuildingLayer);
        ray->Init(take, interact);
        player->AddComponent<RayLoop>()->ray = ray;
    }
    ~RaycastTest() override { eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight); }

    eng::RectTransform& Button(const char* name, const glm::vec2& at) {
        eng::GameObject* go = world.CreateObject(name, &canvas->GetTransform());
        eng::RectTransform* rect = go->AddComponent<eng::RectTransform>();
        rect->Place({0.0f, 0.0f}, {0.5f, 0.5f}, at, {150.0f, 150.0f});
        return *rect;
    }

    // A thin box whose near face is `reach` along the centre ray, which starts on the near plane.
    eng::GameObject* Place(const char* name, float reach, int layer, bool trigger) {
        eng::GameObject* go = world.CreateObject(name);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(kEye + glm::vec3(0.0f, 0.0f, cam->NearClipPlane() + reach + 0.05f));
        go->AddComponent<eng::BoxCollider>(glm::vec3(0.3f, 0.3f, 0.1f))->SetTrigger(trigger);
        eng::Physics::SyncTransforms();
        return go;
    }
    Tarnwick::ItemPickup* Pickup(float reach = 1.0f, bool trigger = false) {
        Tarnwick::ItemPickup* p =
            Place("Bag", reach, Tarnwick::kPickupLayer, trigger)->AddComponent<Tarnwick::ItemPickup>();
        p->Init(5, "Plank");
        return p;
    }
    // Held still: its drift and bob are not what these tests look at.
    Tarnwick::BoxItem* Debris(float reach = 1.0f) {
        Tarnwick::BoxItem* box =
            Place("Debris", reach, Tarnwick::kDebrisLayer, true)->AddComponent<Tarnwick::BoxItem>();
        box->SetEnabled(false);
        return box;
    }

    void Frame() { world.Tick(kFrame); }
    void RunFor(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    int64_t FrameCount() const { return world.Time().frameCount; }
    float TakeScale() const { return take->GetTransform().LocalScale().x; }
    float InteractScale() const { return interact->GetTransform().LocalScale().x; }
    // Turns the view away from everything placed ahead.
    void LookAway() { cam->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f}); }
    void LookAhead() { cam->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f}); }
    glm::vec2 OnScreen(const glm::vec3& world) const { return glm::vec2(cam->WorldToScreenPoint(world)); }

    eng::World world;
    eng::Canvas* canvas = nullptr;
    eng::RectTransform* take = nullptr;
    eng::RectTransform* interact = nullptr;
    eng::Camera* cam = nullptr;
    RaycastManager* ray = nullptr;
};

}  // namespace raycast_test
