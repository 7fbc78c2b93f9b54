#pragma once
// Turns the player's actions into the player entity's channels: movement and
// look every frame, use while the use button is held, and the one-shot
// actions (jump, reload, aim, interact, hook, scroll, view lock) from their
// phases. While boarded, the movement stick steers the boat instead. While a
// panel that takes the fingers is open (the backpack), the player stands
// still: no movement, look or hand action, and the mouse is free.
#include <memory>

#include "engine/input/input_action.h"
#include "engine/input/input_action_callbacks.h"
#include "game/framework/player_component.h"
#include "game/player/player_input.h"
#include "game/player/player_input_links.h"

namespace eng {
class InputSystem;
}

namespace Vornholt {

class PlayerInput_PC : public PlayerComponent {
public:
    std::unique_ptr<::PlayerInput> playerInput;  // created when the component is created

    // Fetched from the map when enabled.
    eng::InputAction* movement = nullptr;
    eng::InputAction* look = nullptr;
    eng::InputAction* scroll = nullptr;
    eng::InputAction* jump = nullptr;
    eng::InputAction* reload = nullptr;
    eng::InputAction* useHook = nullptr;
    eng::InputAction* lockCursor = nullptr;
    eng::InputAction* lookStick = nullptr;  // the gamepad's right stick, a turn rate

    float durationUse = 0.0f;   // minimum seconds between two uses while fire is held (scene)
    float timerUse = 0.0f;      // seconds since the last use
    bool isViewLock = false;    // movement and look suppressed; the cursor is free
    PlayerInputLinks links;     // game controller and boat (scene)
    bool isTouch = false;       // touch look pad enabled (stored only)
    bool isBoard = false;       // the player drives the boat
    bool isFire = false;        // the use button is held
    bool isFireTapped = false;  // pressed since the last frame, even if already released
    bool isHoldFire = false;    // use every frame while the use button is not held (scene)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void SetTouchPad(bool _set);
    void OnBoardBoat(bool _isBoarding);
    // Steers the boat with the raw movement vector.
    void UpdBoat();
    void InteractItem(bool isChange);

private:
    bool IsGameRunning() const { return !links.isGameRunning || links.isGameRunning(); }
    bool IsPanelOpen() const { return links.isPanelOpen && links.isPanelOpen(); }
    // The player's own actions count only in play, not over an open panel.
    bool HandsFree() const { return IsGameRunning() && !IsPanelOpen(); }
    void UpdateCursorLock(bool locked);

    struct Subscription {
        eng::InputAction* action = nullptr;
        eng::InputActionCallbacks::Handle handle = 0;
    };
    // The performed handlers added when enabled, removed when disabled, so
    // enabling again does not call them twice.
    Subscription m_EnabledHandlers[5];
    eng::InputSystem* m_Input = nullptr;
};

}  // namespace Vornholt
