#pragma once
// Adds the engine's systems to a world in the order their frame hooks must
// run: input first (frame begin), physics in the fixed step, tweens after
// Update, audio, rendering and then the UI after LateUpdate, the store at the
// end. Headless worlds get the same systems without a window or sound
// device, so tests see the same bookkeeping as a player's game. Pointer
// events reach the UI from the input stream; an on-screen control's write
// reaches the actions at the next frame's start.
#include <memory>

namespace eng {

class World;
class Window;
class InputSystem;
class PhysicsWorld;
class TweenSystem;
class AudioSystem;
class RenderSystem;
class UISystem;
class PointerBridge;

struct EngineSystems {
    InputSystem* input = nullptr;
    PhysicsWorld* physics = nullptr;
    TweenSystem* tween = nullptr;
    AudioSystem* audio = nullptr;
    RenderSystem* render = nullptr;
    UISystem* ui = nullptr;
    std::unique_ptr<PointerBridge> pointers;

    EngineSystems();
    ~EngineSystems();
    EngineSystems(EngineSystems&&) noexcept;
    EngineSystems& operator=(EngineSystems&&) noexcept;
};

// `window` null means headless.
EngineSystems InstallEngineSystems(World& world, Window* window);

}  // namespace eng
