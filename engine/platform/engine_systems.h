#pragma once
// Adds the engine's systems to a world in the order their frame hooks must
// run: input first (frame begin), physics in the fixed step, tweens after Update, audio and rendering
// after LateUpdate. Headless worlds get the same systems without a window
// or sound device, so tests see the same bookkeeping as a player's game.
namespace eng {

class World;
class Window;
class InputSystem;
class PhysicsWorld;
class TweenSystem;
class AudioSystem;
class RenderSystem;

struct EngineSystems {
    InputSystem* input = nullptr;
    PhysicsWorld* physics = nullptr;
    TweenSystem* tween = nullptr;
    AudioSystem* audio = nullptr;
    RenderSystem* render = nullptr;
};

// `window` null means headless.
EngineSystems InstallEngineSystems(World& world, Window* window);

}  // namespace eng
