#pragma once
// The whole Game scene headless with every engine system, over its own
// in-memory store, stepped until the game controller has started the game.
// Reload() builds the scene again over the same store, as a second run of
// the app would find it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/engine_systems.h"
#include "engine/render/screen.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "game/building/building_templates.h"
#include "game/content/register_content.h"
#include "game/core/config/config_loader.h"
#include "game/core/game_controller.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick::scene_test {

class GameSceneTest : public ::testing::Test {
public:
    static const GameConfig* Config() {
        static const ConfigLoadResult loaded = LoadGameConfig();
        return loaded.config.get();
    }
    // What the game module does before the first scene: content, piece templates, scenes.
    static void PrepareGame() {
        RegisterContent();
        if (!Config()) return;
        RegisterBuildingTemplates(Config()->itemsConf, {kBuildingLayer, kFurnitureSurfaceLayer});
        RegisterScenes(*Config());
    }

protected:
    static constexpr double kFrame = 1.0 / 60.0;

    GameSceneTest() {
        eng::Log::SetLevel(eng::LogLevel::Error);
        eng::Prefs::Install(store.get());
        PrepareGame();
        eng::Screen::SetSize(1920, 1080);
        Start();
    }
    ~GameSceneTest() override {
        session.reset();
        eng::Prefs::Install(nullptr);
        eng::Log::SetLevel(eng::LogLevel::Info);
    }

    // The systems go before the world they were installed in.
    struct Session {
        eng::World world;
        eng::EngineSystems systems{eng::InstallEngineSystems(world, nullptr)};
    };

    void Start() {
        session = std::make_unique<Session>();
        world = &session->world;
        world->LoadScene(kGameSceneName);
        Frames(3);  // Start, then StartGame one frame later
        gc = GameController::Existing();
        ASSERT_NE(gc, nullptr);
        ASSERT_EQ(gc->gameState, GameState::GAME);
    }
    // As a second run of the app: a fresh scene over the same store.
    void Reload() {
        session.reset();
        Start();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(kFrame);
    }
    eng::KeyValueStore& Store() { return *store; }

    std::unique_ptr<eng::KeyValueStore> store = eng::KeyValueStore::InMemory();
    std::unique_ptr<Session> session;
    eng::World* world = nullptr;
    GameController* gc = nullptr;
};

}  // namespace Tarnwick::scene_test
