#pragma once
// The wrapper of the player's action asset (assets/input/player_input.json):
// the map `gameplay` with one accessor per action.
#include "engine/input/input_action_asset.h"
#include "game/player/input_wrapper.h"

class PlayerInput : public Tarnwick::InputAssetWrapper {
public:
    static constexpr const char* kFileName = "player_input.json";

    PlayerInput();

    class GameplayActions : public Tarnwick::InputMapActions {
    public:
        eng::InputAction& move() const { return Action("move"); }
        eng::InputAction& Look() const { return Action("Look"); }
        eng::InputAction& Scroll() const { return Action("Scroll"); }
        eng::InputAction& aim() const { return Action("aim"); }
        eng::InputAction& Interact() const { return Action("Interact"); }
        eng::InputAction& Run() const { return Action("Run"); }
        eng::InputAction& Reload() const { return Action("Reload"); }
        eng::InputAction& Drop() const { return Action("Drop"); }
        eng::InputAction& UseEquipment() const { return Action("UseEquipment"); }
        eng::InputAction& UseHook() const { return Action("UseHook"); }
        eng::InputAction& Jump() const { return Action("Jump"); }
        eng::InputAction& LockCursor() const { return Action("LockCursor"); }
        // A rate, not a movement: look per second at full deflection.
        eng::InputAction& LookStick() const { return Action("LookStick"); }

    private:
        friend class PlayerInput;
        explicit GameplayActions(eng::InputActionMap& map) : InputMapActions(map) {}
    };

    GameplayActions gameplay;  // built from the asset the base holds
};
