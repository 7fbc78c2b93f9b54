/*
 * Builds the raft's input wrapper from its shipped asset, handing the loader the names, types and
 * controls of the four actions.
 */
#include "game/player/player_input_raft.h"

#include <array>

#include "game/player/shipped_input_asset.h"

namespace {

using eng::InputActionType;
using eng::InputControlType;
using Tarnwick::ExpectedInputAction;

constexpr std::array<ExpectedInputAction, 4> kActions = {{
    {"move", InputActionType::Value, InputControlType::Vector2},
    {"look", InputActionType::Value, InputControlType::Vector2},
    {"Interact", InputActionType::Button, InputControlType::Button},
    {"RotateBuild", InputActionType::Button, InputControlType::Button},
}};

}  // namespace

// The base is built before `gameplay`, so m_Asset is already set here; the map must exist, as its
// pointer is dereferenced.
PlayerInputRaft::PlayerInputRaft()
    : InputAssetWrapper(Tarnwick::LoadShippedInputAsset(kFileName, "PlayerInputRaft", "gameplay", kActions)),
      gameplay(*m_Asset->FindMap("gameplay")) {}
