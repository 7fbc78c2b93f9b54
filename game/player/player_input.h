#pragma once
// The wrapper of the player's action asset (assets/input/player_input.json):
// the map `gameplay` with one accessor per action.
#include <memory>

#include "engine/input/input_action_asset.h"

class PlayerInput {
public:
    static constexpr const char* kFileName = "player_input.json";

    PlayerInput();
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    class GameplayActions {
    public:
        eng::InputAction& move() const { return *m_Map->FindAction("move"); }
        eng::InputAction& Look() const { return *m_Map->FindAction("Look"); }
        eng::InputAction& Scroll() const { return *m_Map->FindAction("Scroll"); }
        eng::InputAction& aim() const { return *m_Map->FindAction("aim"); }
        eng::InputAction& Interact() const { return *m_Map->FindAction("Interact"); }
        eng::InputAction& Run() const { return *m_Map->FindAction("Run"); }
        eng::InputAction& Reload() const { return *m_Map->FindAction("Reload"); }
        eng::InputAction& Drop() const { return *m_Map->FindAction("Drop"); }
        eng::InputAction& UseEquipment() const { return *m_Map->FindAction("UseEquipment"); }
        eng::InputAction& UseHook() const { return *m_Map->FindAction("UseHook"); }
        eng::InputAction& Jump() const { return *m_Map->FindAction("Jump"); }
        eng::InputAction& LockCursor() const { return *m_Map->FindAction("LockCursor"); }

        eng::InputActionMap& Get() const { return *m_Map; }
        void Enable() const { m_Map->Enable(); }
        void Disable() const { m_Map->Disable(); }
        bool enabled() const { return m_Map->Enabled(); }

    private:
        friend class PlayerInput;
        explicit GameplayActions(eng::InputActionMap& map) : m_Map(&map) {}
        eng::InputActionMap* m_Map;
    };

    eng::InputActionAsset& asset() const { return *m_Asset; }
    void Enable() const { m_Asset->Enable(); }
    void Disable() const { m_Asset->Disable(); }

private:
    std::unique_ptr<eng::InputActionAsset> m_Asset;

public:
    GameplayActions gameplay;  // declared after m_Asset: built from it
};
