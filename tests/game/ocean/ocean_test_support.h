#pragma once
// A world with physics and tweens, a small debris template for pools, and a
// recorder standing in for the inventory, the game controller and missions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/tween/tween_system.h"
#include "game/ocean/box_item.h"
#include "game/ocean/hook_links.h"
#include "game/ocean/object_controller.h"
#include "game/ocean/ocean_layers.h"

namespace Tarnwick::ocean_test {

inline constexpr const char* kTestDebris = "TestDebris";
inline constexpr const char* kTestChest = "TestChest";
inline constexpr float kDebrisRadius = 0.2f;

// A still piece of debris (flat curve, drift speed set by the test) yielding
// "Plank" x3 and "Rope" x1, or a supply chest.
inline eng::GameObject* BuildTestDebris(eng::World& world, eng::Transform* parent, bool chest) {
    eng::GameObject* go = world.CreateObject(chest ? kTestChest : kTestDebris, parent);
    go->SetTag(BoxItem::kTag);
    go->SetLayer(kDebrisLayer);
    auto* col = go->AddComponent<eng::SphereCollider>(kDebrisRadius);
    col->SetTrigger(true);
    auto* item = go->AddComponent<BoxItem>();
    item->col = col;
    item->specialChest = chest;
    if (!chest) {
        item->nameItem = {"Plank", "Rope"};
        item->countItems = {3, 1};
    }
    return go;
}

inline void RegisterTestTemplates() {
    eng::TemplateRegistry::Register(
        kTestDebris, [](eng::World& w, eng::Transform* p) { return BuildTestDebris(w, p, false); });
    eng::TemplateRegistry::Register(
        kTestChest, [](eng::World& w, eng::Transform* p) { return BuildTestDebris(w, p, true); });
}

// What the hook handed over when its throws ended.
struct Recorder {
    struct Added {
        std::string name;
        int count;
        bool operator==(const Added&) const = default;
    };
    std::vector<Added> added;
    int chests = 0;
    std::vector<int> missions;
    int enableAnim = 0;

    void AddItem(const std::string& name, int count) { added.push_back({name, count}); }
    void TakeChestSupply() { ++chests; }
    void SetMission(int mission) { missions.push_back(mission); }
    void EnableAnim() { ++enableAnim; }

    HookLinks Links() {
        HookLinks links;
        links.addItem = {this, &Recorder::AddItem};
        links.takeChestSupply = {this, &Recorder::TakeChestSupply};
        links.setMission = {this, &Recorder::SetMission};
        links.enableAnim = {this, &Recorder::EnableAnim};
        return links;
    }
};

class OceanTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;  // one physics step per frame

    OceanTest() {
        eng::TweenSystem::Install(world);
        RegisterTestTemplates();
    }

    void Frame(double dt = kFrame) { world.Tick(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    double Now() const { return world.Time().time; }

    // A controller whose pool 1 holds `count` test debris and pool 2 `chests` chests.
    ObjectController* Pools(int count, int chests = 0) {
        auto* pools = world.CreateObject("ObjectController")->AddComponent<ObjectController>();
        pools->objectsPool.resize(3);
        pools->objectsPool[1].templateObject = kTestDebris;
        pools->objectsPool[1].poolCount = count;
        pools->objectsPool[2].templateObject = kTestChest;
        pools->objectsPool[2].poolCount = chests;
        pools->CreatePools();
        return pools;
    }

    eng::World world;
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Of(world);
};

}  // namespace Tarnwick::ocean_test
