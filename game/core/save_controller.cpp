#include "game/core/save_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "game/core/game_controller.h"
#include "game/core/saved_game_reader.h"
#include "game/inventory/cell_pad.h"
#include "game/inventory/inventory_controller.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"

namespace Tarnwick {

namespace {

constexpr const char* kItemPrefix = "Item_";
constexpr const char* kCountPrefix = "CountItem_";
constexpr const char* kCountItemsKey = "CountItems";
constexpr const char* kXPlayerKey = "XPlayer";
constexpr const char* kYPlayerKey = "YPlayer";
constexpr const char* kZPlayerKey = "ZPlayer";
constexpr const char* kHpKey = "HP_Player";
constexpr const char* kFoodKey = "Food_Player";
constexpr const char* kXpKey = "XP_Player";
constexpr float kDefaultVital = 100.0f;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();

std::string IndexedKey(const char* prefix, size_t index) {
    return prefix + std::to_string(index);
}

}  // namespace

const char* SaveController::SaveResultName(SaveResult result) {
    switch (result) {
        case SaveResult::None:
            return "none";
        case SaveResult::Saved:
            return "saved";
        case SaveResult::RefusedDead:
            return "refused: the player is dead";
        case SaveResult::NotRunning:
            return "refused: no game is running";
        case SaveResult::StoreFailed:
            return "failed: the store could not be written";
    }
    return "none";
}

void SaveController::Start() {
    if (game && game->playerMove) posPlayer = game->playerMove->GetTransform().Position();
}

bool SaveController::Save() {
    // A save made while dead would start the continued game dead.
    if (!game || !game->IsGameRunning()) {
        m_LastSave = SaveResult::NotRunning;
    } else if (game->playerStats && game->playerStats->Health() <= 0.0f) {
        m_LastSave = SaveResult::RefusedDead;
    } else {
        eng::Prefs::SetInt(kHasSaveKey, kHasSaveValue);
        eng::Prefs::SetInt(kVersionKey, kVersion);
        SaveItems();
        SavePosition();
        if (PlayerVitals* vitals = game->playerStats) {
            eng::Prefs::SetFloat(kHpKey, vitals->Health());
            eng::Prefs::SetFloat(kFoodKey, vitals->Food());
            eng::Prefs::SetInt(kXpKey, vitals->ExpPlayer());
        }
        // Everything above goes to the file in this one transaction.
        m_LastSave = eng::Prefs::Save() ? SaveResult::Saved : SaveResult::StoreFailed;
    }
    if (m_LastSave != SaveResult::Saved)
        eng::Log::Warning(std::string("Saved game: not saved (") + SaveResultName(m_LastSave) + ")");
    return m_LastSave == SaveResult::Saved;
}

bool SaveController::SaveAndAnnounce() {
    const bool saved = Save();
    if (game) game->AddInfoMsg(saved ? kSavedMessage : kNotSavedMessage, kSavedIcon);
    return saved;
}

void SaveController::SaveItems() {
    const size_t n = game->invConf ? static_cast<size_t>(std::max(game->invConf->cellsCount, 0)) : 0;
    nameItemsInv.assign(n, std::string());
    countItemsInv.assign(n, 0);
    const InventoryController::Cells* cells = game->inventory ? &game->inventory->CellItems() : nullptr;
    size_t countItems = 0;
    for (size_t i = 0; i < n; ++i) {
        const CellPad* cell = cells && i < cells->size() ? (*cells)[i].Get() : nullptr;
        if (cell && cell->curItem && cell->CountItems() > 0) {
            nameItemsInv[i] = cell->curItem->nameItem;
            countItemsInv[i] = cell->CountItems();
            eng::Prefs::SetString(IndexedKey(kItemPrefix, i), nameItemsInv[i]);
            eng::Prefs::SetInt(IndexedKey(kCountPrefix, i), countItemsInv[i]);
            countItems = i + 1;
        } else {
            // What an earlier save kept for this cell must not come back.
            eng::Prefs::DeleteKey(IndexedKey(kItemPrefix, i));
            eng::Prefs::SetInt(IndexedKey(kCountPrefix, i), 0);
        }
    }
    eng::Prefs::SetInt(kCountItemsKey, static_cast<int>(countItems));
}

void SaveController::SavePosition() {
    // In the water nothing is written: the last position on the raft stays.
    if (game->inWater || !game->playerMove) return;
    posPlayer = game->playerMove->GetTransform().Position();
    eng::Prefs::SetFloat(kXPlayerKey, posPlayer.x);
    eng::Prefs::SetFloat(kYPlayerKey, posPlayer.y + kFeetLift);
    eng::Prefs::SetFloat(kZPlayerKey, posPlayer.z);
}

void SaveController::Load() {
    m_LastLoad = {};
    if (!game) return;
    SavedGameReader reader(eng::Prefs::Store());
    LoadVitals(reader);
    LoadItems(reader);
    LoadPosition(reader);
    m_LastLoad.loaded = true;
    m_LastLoad.skipped = reader.Skipped();
}

void SaveController::LoadVitals(SavedGameReader& reader) {
    // A health of 0 or less would start the continued game dead.
    std::optional<float> hp = reader.Float(kHpKey, -kFloatMax, kFloatMax);
    if (hp && *hp <= 0.0f) {
        reader.Skip(kHpKey, "a health of 0 or less");
        hp.reset();
    }
    const std::optional<float> food = reader.Float(kFoodKey, -kFloatMax, kFloatMax);
    const std::optional<int> xp = reader.Int(kXpKey, 0, kIntMax);
    game->SetVitals(hp.value_or(kDefaultVital), food.value_or(kDefaultVital), true, xp.value_or(0));
}

void SaveController::LoadItems(SavedGameReader& reader) {
    if (!game->inventory) return;
    const int cells = game->invConf ? std::max(game->invConf->cellsCount, 0) : 0;
    // An unreadable count is no reason to lose the items: every cell is looked at then.
    const bool present = eng::Prefs::HasKey(kCountItemsKey);
    int count = reader.Int(kCountItemsKey, 0, kIntMax).value_or(present ? cells : 0);
    if (count > cells) {
        reader.Skip(kCountItemsKey, std::to_string(count) + " is more than the backpack's " +
                                        std::to_string(cells) + " cells; reading those only");
        count = cells;
    }
    for (int j = 0; j < count; ++j) {
        const std::optional<int> n = reader.Int(reader.Key(kCountPrefix, j), 0, kIntMax);
        if (!n || *n == 0) continue;  // an empty cell
        const std::optional<std::string> name = reader.String(reader.Key(kItemPrefix, j));
        if (!name) {
            reader.Skip(reader.Key(kItemPrefix, j), "no item name for a count above 0");
            continue;
        }
        const Item* item = game->inventory->FindItemByName(*name);
        if (!item) {
            reader.Skip(reader.Key(kItemPrefix, j), "\"" + *name + "\" is not an item");
            continue;
        }
        if (*n > item->stackSize) {
            reader.Skip(reader.Key(kCountPrefix, j), std::to_string(*n) + " is more than a cell holds (" +
                                                         std::to_string(item->stackSize) + " " + *name + ")");
            continue;
        }
        game->inventory->AddItem(item, *n, nullptr);
        ++m_LastLoad.items;
    }
}

void SaveController::LoadPosition(SavedGameReader& reader) {
    const std::optional<float> x = reader.Float(kXPlayerKey, -kMaxDistance, kMaxDistance);
    if (!x || !game->playerMove) return;
    // Older saves wrote no version and took -1 to mean "no position".
    const bool versioned = eng::Prefs::Store().GetType(kVersionKey) == eng::ValueType::Int;
    if (!versioned && *x == kNoPosition) return;
    const std::optional<float> y = reader.Float(kYPlayerKey, -kMaxDistance, kMaxDistance);
    const std::optional<float> z = reader.Float(kZPlayerKey, -kMaxDistance, kMaxDistance);
    game->playerMove->SetPosition({*x, y.value_or(posPlayer.y + kFeetLift), z.value_or(posPlayer.z)});
    m_LastLoad.movedPlayer = true;
}

}  // namespace Tarnwick
