/*
 * The fixture's constructor registers the piece templates, installs the tween system, creates the
 * building parent and gives it the recorder's callbacks, so a derived test can place pieces
 * straight away. Pieces are added through Place, time advances through Frame, and calls made
 * through the links are appended to the recorder's vectors, where a test can compare them. Each
 * test gets its own world and recorder, while the configuration and the registered templates are
 * shared by the whole run.
 */
#pragma once
// A world with physics and tweens, the shipped piece templates, the starting
// raft's building parent and a recorder standing in for the game controller,
// the sound manager and the pools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_system.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/building/building_templates.h"
#include "game/core/config/config_loader.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick::building_test {

// The shipped configuration, loaded once; its templates registered.
inline const GameConfig& ShippedConfig() {
    // The lambda runs on the first call only, so later fixtures reuse the same configuration and
    // the templates are not registered again.
    static const std::shared_ptr<const GameConfig> config = [] {
        ConfigLoadResult loaded = LoadGameConfig();
        EXPECT_TRUE(loaded.Ok());
        EXPECT_TRUE(RegisterBuildingTemplates(loaded.config->itemsConf, {kBuildingLayer, kFurnitureSurfaceLayer})
                        .empty());
        return loaded.config;
    }();
    return *config;
}

inline const BuildingObj& Record(const std::string& itemName) {
    const Item* item = ShippedConfig().itemsConf.FindItemByName(itemName);
    EXPECT_TRUE(item && item->buildSet) << itemName;
    return *item->buildSet;
}

struct Recorder {
    struct Target {
        bool shown;
        std::string name;
    };
    std::vector<Target> targets;
    std::vector<float> fills;
    std::vector<int> sounds;
    std::vector<float> reaches;
    std::vector<eng::GameObject*> effects;  // handed out by the pool
    eng::GameObject* effect = nullptr;

    void UpdTargetStat(bool shown, const std::string& name) { targets.push_back({shown, name}); }
    void SetTargetValue(float v) { fills.push_back(v); }
    void ReachChanged(float reach) { reaches.push_back(reach); }
    void PlaySoundOther(int clip, float) { sounds.push_back(clip); }
    eng::GameObject* GetObjPool(int id) {
        // Only id 8 yields an object, and only once a test has set effect. The same object is
        // handed out on each such request, so effects can hold repeats and its size counts the
        // successful requests.
        if (id != 8 || !effect) return nullptr;
        effects.push_back(effect);
        return effect;
    }

    // Each link keeps a pointer to this recorder, so the recorder must not be copied or moved away
    // while the links are in use.
    BuildingPieceLinks Links() {
        BuildingPieceLinks links;
        links.updTargetStat = {this, &Recorder::UpdTargetStat};
        links.setTargetValue = {this, &Recorder::SetTargetValue};
        links.playSoundOther = {this, &Recorder::PlaySoundOther};
        links.getObjPool = {this, &Recorder::GetObjPool};
        links.reachChanged = {this, &Recorder::ReachChanged};
        return links;
    }
};

class BuildingTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    BuildingTest() {
        // Called for its side effect: the templates have to be registered before a test places its
        // first piece.
        ShippedConfig();
        eng::TweenSystem::Install(world);
        parent = world.CreateObject(BuildingParent::kObjectName)->AddComponent<BuildingParent>();
        parent->links = recorder.Links();
    }

    void Frame(double dt = kFrame) { world.Tick(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    BuildingPiece* Place(const std::string& item, const glm::vec3& at, float yaw = 0.0f) {
        // The yaw is in degrees, turning about the vertical axis.
        return parent->CreatePiece(Record(item), at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)), true);
    }
    int PieceCount() const {
        std::vector<BuildingPiece*> pieces;
        parent->GetPieces(pieces);
        return static_cast<int>(pieces.size());
    }

    eng::World world;
    // Initialised from world, so it has to stay declared after it.
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Of(world);
    Recorder recorder;
    BuildingParent* parent = nullptr;
};

}  // namespace Tarnwick::building_test
