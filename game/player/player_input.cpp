/*
 * Builds the player's action wrapper from its shipped asset, giving the loader a table of the
 * actions and value kinds the code relies on.
 */
#include "game/player/player_input.h"

#include <array>

#include "game/player/shipped_input_asset.h"

namespace {

using eng::InputActionType;
using eng::InputControlType;
using Tarnwick::ExpectedInputAction;

// The names must match, case included, the strings that the GameplayActions accessors look up, so
// a renamed action has to change in both places.
constexpr std::array<ExpectedInputAction, 13> kActions = {{
    {"move", InputActionType::Value, InputControlType::Vector2},
    {"Look", InputActionType::Value, InputControlType::Vector2},
    {"Scroll", InputActionType::Value, InputControlType::Vector2},
    {"aim", InputActionType::Button, InputControlType::Button},
    {"Interact", InputActionType::Button, InputControlType::Button},
    {"Run", InputActionType::Button, InputControlType::Button},
    {"Reload", InputActionType::Button, InputControlType::Button},
    {"Drop", InputActionType::Button, InputControlType::Button},
    {"UseEquipment", InputActionType::Button, InputControlType::Button},
    {"UseHook", InputActionType::Button, InputControlType::Button},
    {"Jump", InputActionType::Button, InputControlType::Button},
    {"LockCursor", InputActionType::Button, InputControlType::Button},
    {"LookStick", InputActionType::Value, InputControlType::Vector2},
}};

}  // namespace

// The base is constructed before the member, so m_Asset is already filled when the map is looked
// up.
PlayerInput::PlayerInput()
    : InputAssetWrapper(Tarnwick::LoadShippedInputAsset(kFileName, "PlayerInput", "gameplay", kActions)),
      gameplay(*m_Asset->FindMap("gameplay")) {}
