#pragma once
// The wrapper of the raft action asset (assets/input/player_input_raft.json):
// the map `gameplay` with `move`, `look`, `Interact` and `RotateBuild`.
#include <memory>

#include "engine/input/input_action_asset.h"

class PlayerInputRaft {
public:
    static constexpr const char* kFileName = "player_input_raft.json";

    PlayerInputRaft();
    PlayerInputRaft(const PlayerInputRaft&) = delete;
    PlayerInputRaft& operator=(const PlayerInputRaft&) = delete;

    class GameplayActions {
    public:
        eng::InputAction& move() const { return *m_Map->FindAction("move"); }
        eng::InputAction& look() const { return *m_Map->FindAction("look"); }
        eng::InputAction& Interact() const { return *m_Map->FindAction("Interact"); }
        eng::InputAction& RotateBuild() const { return *m_Map->FindAction("RotateBuild"); }

        eng::InputActionMap& Get() const { return *m_Map; }
        void Enable() const { m_Map->Enable(); }
        void Disable() const { m_Map->Disable(); }
        bool enabled() const { return m_Map->Enabled(); }

    private:
        friend class PlayerInputRaft;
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
