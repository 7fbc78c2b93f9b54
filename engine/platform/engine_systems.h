#pragma once
// Adds the engine's systems to a world in the order their frame hooks must
// run: UI pointers, then input, at frame begin; physics in the fixed step;
// tweens after Update; audio and rendering (with the UI in its overlay)
// after LateUpdate. Headless worlds get the same systems without a window or
// sound device, so tests see the same bookkeeping as a player's game.
// Pointer events reach the UI from the input stream.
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
