#pragma once
// The whole Game scene, headless, as the game module runs it: every engine system,
// the game module's configure (configuration, content, scenes, console
// commands, state dump) and the scene's build steps with its wiring, run
// until the controller has started the game. Tests drive it as a player and
// a play script would: the HUD's buttons, console lines and the state dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/automation/console.h"
#include "engine/automation/state_dump.h"
#include "engine/core/player_notices.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/engine_systems.h"
#include "engine/platform/game_module.h"
#include "engine/platform/input_commands.h"
#include "engine/platform/options.h"
#include "engine/platform/ui_commands.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_system.h"
#include "game/core/config/config_loader.h"
#include "game/core/game_controller.h"
#include "game/game_module.h"
#include "game/scenes/game_scene.h"

namespace Tarnwick::scene_test {

class GameModuleTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr const char* kSceneUnderTest = "GameUnderTest";

    GameModuleTest() {
        eng::Screen::SetSize(1280, 720);
        options.headless = true;
        systems = eng::InstallEngineSystems(world, nullptr);
        eng::RegisterInputCommands(console, *systems.input);
        eng::RegisterUiCommands(console, systems.ui->Events());
        eng::GameContext context{world, console, dump, options, notices};
        module = CreateGameModule();
        std::string error;
        EXPECT_TRUE(module.configure(context, error)) << error;
    }
    ~GameModuleTest() override {
        if (module.shutdown) module.shutdown();
    }

    // Builds the Game scene, leaving out the build step labelled `without`,
    // and runs `frames` frames: by 3 the controller has started the game.
    void Load(std::string_view without = {}, int frames = 3) {
        const eng::SceneBuilder* game = eng::SceneRegistry::Find(kGameSceneName);
        ASSERT_NE(game, nullptr);
        eng::SceneRegistry::Register(kSceneUnderTest,
                                     [game = *game, skip = std::string(without)](eng::SceneSteps& steps) {
                                         eng::SceneSteps all;
                                         game(all);
                                         for (const eng::SceneSteps::Step& step : all.Steps())
                                             if (step.label != skip) steps.Add(step.label, step.run);
                                     });
        ASSERT_TRUE(world.LoadScene(kSceneUnderTest));
        Frames(frames);
    }
    // The scene with the shipped configuration, but these fields of player.json.
    void LoadWithPlayerConfig(const nlohmann::json& fields, int frames = 3) {
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "tarnwick-config";
        std::filesystem::remove_all(dir);
        std::filesystem::copy(DefaultConfigDir(), dir, std::filesystem::copy_options::recursive);
        const std::filesystem::path player = dir / ConfigFiles::player;
        nlohmann::json json = nlohmann::json::parse(std::ifstream(player));
        json.update(fields);
        std::ofstream(player) << json.dump(2);
        ConfigLoadResult loaded = LoadGameConfig(dir);
        ASSERT_TRUE(loaded.Ok());
        changed = loaded.config;
        RegisterScenes(*changed);
        Load({}, frames);
    }

    void Frame() { world.Tick(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    // "" when the button was pressed, else why not.
    std::string Press(std::string_view button) {
        std::string why = systems.ui->Events().PressButton(button);
        Frame();
        return why;
    }
    void Run(std::string_view line) {
        const eng::CommandResult result = console.Execute(line);
        EXPECT_TRUE(result.ok) << line << ": " << result.text;
    }
    nlohmann::json State() const { return dump.Build(); }

    GameController& Game() {
        GameController* gc = world.FindObjectOfType<GameController>(true);
        EXPECT_NE(gc, nullptr);
        return *gc;
    }
    template <class T>
    T& Part() {
        T* part = world.FindObjectOfType<T>(true);
        EXPECT_NE(part, nullptr);
        return *part;
    }

    eng::World world;
    eng::EngineSystems systems;
    eng::Console console;
    eng::StateDump dump;
    eng::Options options;
    eng::PlayerNotices notices;
    eng::GameModule module;
    std::shared_ptr<const GameConfig> changed;
};

}  // namespace Tarnwick::scene_test
