#pragma once
// One reader per configuration file: each fills its asset from the file's root
// object and reports what is wrong under the field's path. Relations inside
// one file are checked here too; relations between files are the loader's.
#include "game/core/config/ads_config.h"
#include "game/core/config/chest_config.h"
#include "game/core/config/inventory_config.h"
#include "game/core/config/items_config.h"
#include "game/core/config/json_object_reader.h"
#include "game/core/config/mission_config.h"
#include "game/core/config/player_config.h"
#include "game/core/config/res_config.h"
#include "game/core/config/shark_config.h"
#include "game/core/config/sprite_config.h"

namespace Tarnwick {

// Also links every recipe ingredient to its item record, so `out` must stay
// where it is (or be moved as a whole) afterwards.
void ReadItemsConfig(JsonObjectReader& root, ItemsConfig& out);
void ReadPlayerConfig(JsonObjectReader& root, PlayerConfig& out);
void ReadInventoryConfig(JsonObjectReader& root, InventoryConfig& out);
void ReadChestConfig(JsonObjectReader& root, ChestConfig& out);
void ReadMissionConfig(JsonObjectReader& root, MissionConfig& out);
void ReadResConfig(JsonObjectReader& root, ResConfig& out);
void ReadSpriteConfig(JsonObjectReader& root, SpriteConfig& out);
void ReadAdsConfig(JsonObjectReader& root, AdsConfig& out);
void ReadSharkConfig(JsonObjectReader& root, SharkConfig& out);

}  // namespace Tarnwick
