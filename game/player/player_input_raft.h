#pragma once
// The wrapper of the raft action asset (assets/input/player_input_raft.json):
// the map `gameplay` with `move`, `look`, `Interact` and `RotateBuild`.
#include "engine/input/input_action_asset.h"
#include "game/player/input_wrapper.h"

class PlayerInputRaft : public Tarnwick::InputAssetWrapper {
public:
    static constexpr const char* kFileName = "player_input_raft.json";

    PlayerInputRaft();

    class GameplayActions : public Tarnwick::InputMapActions {
    public:
        eng::InputAction& move() const { return Action("move"); }
        eng::InputAction& look() const { return Action("look"); }
        eng::InputAction& Interact() const { return Action("Interact"); }
        eng::InputAction& RotateBuild() const { return Action("RotateBuild"); }

    private:
        friend class PlayerInputRaft;
        explicit GameplayActions(eng::InputActionMap& map) : InputMapActions(map) {}
    };

    GameplayActions gameplay;  // built from the asset the base holds
};
