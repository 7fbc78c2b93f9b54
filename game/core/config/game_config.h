#pragma once
// Every configuration asset of the game, loaded together. Not copyable: items
// are shared by address, so there must be exactly one database. Moving keeps
// the records where they are (the vectors hand over their storage).
#include "game/core/config/ads_config.h"
#include "game/core/config/chest_config.h"
#include "game/core/config/inventory_config.h"
#include "game/core/config/items_config.h"
#include "game/core/config/mission_config.h"
#include "game/core/config/player_config.h"
#include "game/core/config/res_config.h"
#include "game/core/config/shark_config.h"
#include "game/core/config/sprite_config.h"

namespace Tarnwick {

struct GameConfig {
    GameConfig() = default;
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;
    GameConfig(GameConfig&&) = default;
    GameConfig& operator=(GameConfig&&) = default;

    ItemsConfig itemsConf;
    PlayerConfig playerConf;
    InventoryConfig invConf;
    SpriteConfig spriteConf;
    ResConfig resConf;
    ChestConfig chestConf;
    MissionConfig missionConfig;
    AdsConfig adsConf;
    SharkConfig sharkConf;
};

}  // namespace Tarnwick
