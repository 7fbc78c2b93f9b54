/*
 * Runs the whole program, from the command line to the exit code. It parses the options, opens a
 * window unless headless, opens the player's store, then builds the world with its systems,
 * console commands and state dump, lets the game configure itself and loads the first scene. Each
 * frame pumps events, steps the script and ticks the world, until a quit, a signal, a closed
 * window, the script's end or the frame limit. The store is made before the world and released
 * after it, and Prefs points at it only in between.
 */
#include <csignal>
#include <cstdio>

#include "engine/automation/console.h"
#include "engine/automation/script_runner.h"
#include "engine/core/app_lifecycle.h"
#include "engine/automation/state_dump.h"
#include "engine/core/log.h"
#include "engine/core/player_notices.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/platform/console_overlay.h"
#include "engine/platform/engine_commands.h"
#include "engine/platform/engine_systems.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/game_module.h"
#include "engine/platform/input_commands.h"
#include "engine/platform/options.h"
#include "engine/platform/platform.h"
#include "engine/platform/store_system.h"
#include "engine/platform/ui_commands.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/store/data_directory.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

// The one kind of variable that a signal handler may portably write and the main loop then read;
// volatile makes the loop read it afresh each time.
volatile std::sig_atomic_t g_Interrupted = 0;
// Only raises the flag, so that Ctrl+C ends the loop between frames and the normal shutdown, with
// its last store write, still runs.
void OnSignal(int) {
    g_Interrupted = 1;
}

// Bad input covers options, a failed configure, an unknown scene and an unloadable script. Runtime
// errors are a missing window, a script that fails while running, and a screenshot or dump that
// could not be made.
constexpr int kExitOk = 0;
constexpr int kExitRuntimeError = 1;
constexpr int kExitBadInput = 2;

void PrintError(const std::string& program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
}

// Opens the store where the player's data lives; never fails, falls back to memory.
// What the player must know about it goes to the log and to `notices`.
std::unique_ptr<KeyValueStore> OpenStore(const Options& options, PlayerNotices& notices) {
    std::string dir = ResolveDataDirectory(options.dataDir);
    OpenResult opened = KeyValueStore::OpenInDirectory(dir);
    if (!opened.message.empty()) Log::Warning(opened.message);
    notices.Post(std::move(opened.notice));
    // A member of a local is not moved by a plain return, and a unique_ptr cannot be copied.
    return std::move(opened.store);
}

}  // namespace

int RunApplication(int argc, char** argv, const GameModule& game) {
    std::vector<std::string> args(argv, argv + argc);
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name; "/usr/bin/game" becomes "game".
    const std::string program = args.empty() ? "tarnwick" : args[0].substr(args[0].find_last_of('/') + 1);
    std::string error;
    std::optional<Options> parsed = ParseOptions(args, error);
    if (!parsed) {
        PrintError(program, error);
        return kExitBadInput;
    }
    const Options& options = *parsed;
    if (options.help) {
        std::fputs(UsageText(program).c_str(), stdout);
        return kExitOk;
    }

    std::unique_ptr<Platform> platform;
    // Headless runs leave `platform` null, which is why each later use tests it, and take the
    // screen size straight from the options.
    if (options.headless) {
        Screen::SetSize(options.width, options.height);
    } else {
        platform = Platform::CreateWindowed(game.name, options, error);
        if (!platform) {
            PrintError(program, error + "\nRun with --headless to play without a window.");
            return kExitRuntimeError;
        }
    }

    if (options.dpi > 0) Screen::SetDpi(static_cast<float>(options.dpi));

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Comes before the world, configure and the first scene, so that random numbers drawn there
    // already follow the given seed.
    if (options.seedGiven) Random::Seed(options.seed);

    PlayerNotices notices;
    std::unique_ptr<KeyValueStore> store = OpenStore(options, notices);
    // Prefs gets a bare pointer and not ownership, so every return from here on must first install
    // nullptr.
    Prefs::Install(store.get());
    int exitCode = kExitOk;
    {
        // The inner block makes the world and all that refers to the store go away before the
        // store itself does.
        World world;
        world.Time().targetFrameRate = options.fps;
        Console console;
        StateDump dump;
        bool quitRequested = false;
        RegisterEngineCommands(console, {world, *store, quitRequested});
        RegisterEngineState(dump, world, *store);
        EngineSystems systems = InstallEngineSystems(world, platform ? &platform->GetWindow() : nullptr);
        if (platform) platform->ConnectInput(*systems.input);
        RegisterInputCommands(console, *systems.input);
        RegisterUiCommands(console, systems.ui->Events());
        RegisterUiState(dump, world);
        ConsoleOverlay consoleOverlay(world, console);
        if (platform) platform->ConnectConsole(consoleOverlay);
        world.AddSystem<StoreSystem>(*store);

        GameContext context{world, console, dump, options, notices};
        // Runs before the scene lookup, so a scene registered by the game here can be found, and
        // after the engine's commands and systems are in place.
        if (game.configure && !game.configure(context, error)) {
            PrintError(program, error);
            Prefs::Install(nullptr);
            return kExitBadInput;
        }
        // A scene from the command line wins over the game's own first scene.
        const std::string scene = options.scene.empty() ? game.firstScene : options.scene;
        if (!SceneRegistry::Find(scene)) {
            std::string names;
            for (const std::string& n : SceneRegistry::Names()) names += (names.empty() ? "" : ", ") + n;
            PrintError(program, "no scene named \"" + scene + "\" (scenes: " + names + ")");
            Prefs::Install(nullptr);
            return kExitBadInput;
        }

        ScriptRunner script(console, dump);
        // Loaded before the scene, so an unreadable script ends the run before anything is played.
        if (!options.script.empty() && !script.LoadFile(options.script, error)) {
            PrintError(program, error);
            Prefs::Install(nullptr);
            return kExitBadInput;
        }
        world.LoadScene(scene);

        FrameClock clock(options.headless, options.fps);
        int64_t frames = 0;
        bool windowClosed = false;
        while (!g_Interrupted && !quitRequested) {
            // A negative count means no limit. With 3 the world ticks three times; with 0 it never
            // ticks, but the screenshot and dump below are still made.
            if (options.frames >= 0 && frames >= options.frames) break;
            if (platform && !platform->PumpEvents()) {
                windowClosed = true;
                break;
            }
            const double dt = clock.NextFrameSeconds();
            // The script steps ahead of the world, so what it changes is in place for this frame's
            // tick. The step on which it finishes or fails gets no tick and is not counted.
            if (!options.script.empty()) {
                ScriptRunner::Status status = script.Step(dt);
                if (status == ScriptRunner::Status::Failed) {
                    Log::Error("Script failed: " + script.Error());
                    exitCode = kExitRuntimeError;
                    break;
                }
                if (status == ScriptRunner::Status::Finished) break;
            }
            world.Tick(dt);
            if (platform) platform->AfterFrame();
            ++frames;
        }
        // The player quit (not a script or frame count ending): the game may save.
        if (quitRequested || g_Interrupted || windowClosed) AppLifecycle::Raise(AppEvent::Quit);
        if (!options.screenshot.empty()) {
            // Draw the final state once more and keep it.
            RenderSystem& render = *systems.render;
            // The request must come before the frame it is to capture; the result can be asked for
            // only after that frame has been drawn and presented.
            if (!render.RequestScreenshot(options.screenshot, world.Time().frameCount)) {
                PrintError(program, "--screenshot needs a window (it does nothing with --headless)");
                // Only the exit code records the failure, so the state dump and the game's
                // shutdown still take place.
                exitCode = kExitRuntimeError;
            } else {
                render.RenderFrame();
                render.Present();
                if (!render.LastScreenshotOk()) {
                    PrintError(program, "cannot write the screenshot \"" + options.screenshot + "\"");
                    exitCode = kExitRuntimeError;
                }
            }
        }
        // Written after the quit event and before shutdown, while the world it describes is still
        // whole.
        if (!options.dumpState.empty() && !dump.WriteFile(options.dumpState, error)) {
            PrintError(program, error);
            exitCode = kExitRuntimeError;
        }
        // Called while the world and console still exist; the early returns above skip it.
        if (game.shutdown) game.shutdown();
    }
    // Waits for the end of the block so that Prefs still has its store while the world is torn
    // down.
    Prefs::Install(nullptr);
    // The last write; only what it truly cannot write is logged as lost, by the store itself.
    store.reset();
    return exitCode;
}

}  // namespace eng
