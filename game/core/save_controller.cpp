/*
 * Moves the running game's state into prefs and back again, one pair of methods for each part:
 * items, storage, position and raft pieces, with the vitals written inside Save itself. Save and
 * Load check game before they call the helpers, which use it unchecked. On the way back a single
 * reader passes through every step and counts what it skips, so one bad entry costs that entry and
 * not the load. The outcome of each direction is kept in m_LastSave and m_LastLoad for later
 * queries.
 */
#include "game/core/save_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "engine/store/key_value_store.h"
#include "engine/store/prefs.h"
#include "game/building/building_piece.h"
#include "game/core/game_controller.h"
#include "game/core/saved_game_reader.h"
#include "game/inventory/cell_pad.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/screen_inventory.h"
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
constexpr const char* kCountBuildingKey = "CountBuilding";
constexpr const char* kBuildPrefix = "Build_";
// Position and rotation of a piece, in the order x, y, z of each.
constexpr const char* kPiecePrefixes[6] = {"XPos_", "YPos_", "ZPos_", "XRot_", "YRot_", "ZRot_"};
constexpr const char* kHpKey = "HP_Player";
constexpr const char* kFoodKey = "Food_Player";
constexpr const char* kXpKey = "XP_Player";
constexpr const char* kChestItemPrefix = "ChestItem_";
constexpr const char* kChestCountPrefix = "ChestCount_";
constexpr const char* kChestCellsKey = "ChestCells";
constexpr float kDefaultVital = 100.0f;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();

// Builds the numbered keys shared by saving and loading, for example "Item_" with 3 gives
// "Item_3". A changed prefix or numbering would make existing saves unreadable.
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
    // Reached only for a value outside the enum, since each named result returns from the switch.
    return "none";
}

void SaveController::Start() {
    // Keeps the spawn position, which LoadPosition uses to fill in a missing y or z.
    if (game && game->playerMove) posPlayer = game->playerMove->GetTransform().Position();
}

// The checks come before the first write, so a refused save leaves the stored game as it was. The
// result is recorded on every path, and anything other than Saved is also logged with its reason.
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
        SaveChest();
        SavePosition();
        SavePieces();
        // Without a vitals component the three keys are left alone, so values from an earlier save
        // remain.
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
    // Success and failure use the same icon and differ only in the text; without a game there is
    // nobody to tell and only the result is returned.
    if (game) game->AddInfoMsg(saved ? kSavedMessage : kNotSavedMessage, kSavedIcon);
    return saved;
}

// Walks every configured cell, not just the filled ones, so that each index is either rewritten or
// cleared. The two scratch vectors are reset to n empty entries first and mirror what is stored. A
// cell index beyond the inventory's own list counts as empty.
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
            // Ends as one past the last filled cell, so gaps are kept: with cells 0 and 3 filled
            // it is 4, and cells 1 and 2 are stored with a count of 0.
            countItems = i + 1;
        } else {
            // What an earlier save kept for this cell must not come back.
            eng::Prefs::DeleteKey(IndexedKey(kItemPrefix, i));
            eng::Prefs::SetInt(IndexedKey(kCountPrefix, i), 0);
        }
    }
    eng::Prefs::SetInt(kCountItemsKey, static_cast<int>(countItems));
}

// Works like SaveItems, except that the stored number is the full cell count and not one past the
// last filled cell. Without a storage screen that number is 0, and a load then reads no cells.
void SaveController::SaveChest() {
    const ScreenInventory* screen = game->screenInv;
    const size_t n = screen ? screen->cellsChest.size() : 0;
    for (size_t k = 0; k < n; ++k) {
        const CellPad* cell = screen->cellsChest[k].Get();
        if (cell && cell->curItem && cell->CountItems() > 0) {
            eng::Prefs::SetString(IndexedKey(kChestItemPrefix, k), cell->curItem->nameItem);
            eng::Prefs::SetInt(IndexedKey(kChestCountPrefix, k), cell->CountItems());
        } else {
            eng::Prefs::DeleteKey(IndexedKey(kChestItemPrefix, k));
            eng::Prefs::SetInt(IndexedKey(kChestCountPrefix, k), 0);
        }
    }
    eng::Prefs::SetInt(kChestCellsKey, static_cast<int>(n));
}

void SaveController::SavePosition() {
    // In the water nothing is written: the last position on the raft stays.
    if (game->inWater || !game->playerMove) return;
    // posPlayer keeps the unlifted height while the store gets it raised by 0.15: standing at y =
    // 2.0 is stored as 2.15. The load uses the stored value as it is, so the lift is applied once.
    posPlayer = game->playerMove->GetTransform().Position();
    eng::Prefs::SetFloat(kXPlayerKey, posPlayer.x);
    eng::Prefs::SetFloat(kYPlayerKey, posPlayer.y + kFeetLift);
    eng::Prefs::SetFloat(kZPlayerKey, posPlayer.z);
}

// Rewrites every piece under indices 0 to count - 1 and then deletes the leftovers of a bigger
// raft. Indices follow the order in which GetPieces delivers the pieces, so a piece may have a
// different number in the next save.
void SaveController::SavePieces() {
    m_Pieces.clear();
    if (BuildingParent* parent = pointBuilding.Get()) parent->GetPieces(m_Pieces);
    const int count = static_cast<int>(m_Pieces.size());
    const eng::KeyValueStore& store = eng::Prefs::Store();
    // The old count has to be read before the next line overwrites it, as the clean-up at the end
    // depends on it. A missing count, or one that is not an int, is taken as 0, and nothing is
    // deleted.
    const int before =
        store.GetType(kCountBuildingKey) == eng::ValueType::Int ? store.GetInt(kCountBuildingKey) : 0;
    eng::Prefs::SetInt(kCountBuildingKey, count);
    std::string key;
    // All keys are built in one reused string to avoid an allocation per key. The returned
    // reference is only good until the next call, so use it at once and never hold two of them.
    const auto keyOf = [&key](const char* prefix, int j) -> const std::string& {
        key.assign(prefix);
        key += std::to_string(j);
        return key;
    };
    for (int j = 0; j < count; ++j) {
        const eng::Transform& t = m_Pieces[static_cast<size_t>(j)]->GetTransform();
        // The engine's Euler angles are degrees in [0, 360) already.
        const glm::vec3 at = t.Position(), angles = eng::QuatToEuler(t.Rotation());
        const float values[6] = {at.x, at.y, at.z, angles.x, angles.y, angles.z};
        eng::Prefs::SetString(keyOf(kBuildPrefix, j), m_Pieces[static_cast<size_t>(j)]->NameBuild());
        for (int k = 0; k < 6; ++k) eng::Prefs::SetFloat(keyOf(kPiecePrefixes[k], j), values[k]);
    }
    // A smaller raft than last time: the rest of the old one goes.
    for (int j = count; j < std::min(before, kMaxPieces); ++j) {
        eng::Prefs::DeleteKey(keyOf(kBuildPrefix, j));
        for (const char* prefix : kPiecePrefixes) eng::Prefs::DeleteKey(keyOf(prefix, j));
    }
}

// The report is cleared first, so a call without a game leaves loaded at false and all counts at
// 0. Loaded means the load ran to its end, not that every entry was accepted; skipped tells how
// many were refused.
void SaveController::Load() {
    m_LastLoad = {};
    if (!game) return;
    SavedGameReader reader(eng::Prefs::Store());
    LoadVitals(reader);
    LoadPieces(reader);
    LoadItems(reader);
    LoadChest(reader);
    LoadPosition(reader);
    m_LastLoad.loaded = true;
    m_LastLoad.skipped = reader.Skipped();
}

void SaveController::LoadVitals(SavedGameReader& reader) {
    // A health of 0 or less would start the continued game dead.
    std::optional<float> hp = reader.Float(kHpKey, -kFloatMax, kFloatMax);
    // The read accepts the whole finite range so that this case can be refused with its own
    // reason. A stored -5 is skipped and the player starts with the default of 100, just as when
    // the key is absent.
    if (hp && *hp <= 0.0f) {
        reader.Skip(kHpKey, "a health of 0 or less");
        hp.reset();
    }
    const std::optional<float> food = reader.Float(kFoodKey, -kFloatMax, kFloatMax);
    const std::optional<int> xp = reader.Int(kXpKey, 0, kIntMax);
    // Each value falls back by itself: 100 for health and food, 0 for experience. One unreadable
    // entry does not reset the other two.
    game->SetVitals(hp.value_or(kDefaultVital), food.value_or(kDefaultVital), true, xp.value_or(0));
}

void SaveController::LoadPieces(SavedGameReader& reader) {
    BuildingParent* parent = pointBuilding.Get();
    if (!parent || !game->inventory) return;
    std::optional<int> count = reader.Int(kCountBuildingKey, 0, kIntMax);
    if (!count) return;  // no raft in the save: the starting raft stays
    if (*count > kMaxPieces) {
        reader.Skip(kCountBuildingKey,
                    std::to_string(*count) + " pieces is too many; reading " + std::to_string(kMaxPieces));
        count = kMaxPieces;
    }
    // The saved raft replaces the starting one.
    parent->ClearPieces();
    const eng::KeyValueStore& store = eng::Prefs::Store();
    for (int j = 0; j < *count; ++j) {
        const std::optional<std::string> name = reader.String(reader.Key(kBuildPrefix, j));
        if (!name) continue;
        const Item* item = game->inventory->FindItemByName(*name);
        // An item can be known and still not be placeable; only one with a buildSet can become a
        // piece.
        if (!item || !item->buildSet) {
            reader.Skip(reader.Key(kBuildPrefix, j), "\"" + *name + "\" is not a building piece");
            continue;
        }
        float values[6] = {0, 0, 0, 0, 0, 0};  // absent: 0
        // Turns false at the first value the reader refuses, which ends the inner loop and drops
        // the whole piece, so it is not built at a half-read place.
        bool sound = true;
        for (int k = 0; k < 6 && sound; ++k) {
            const std::string& key = reader.Key(kPiecePrefixes[k], j);
            // Tested apart from the read so that an absent value quietly stays 0, while a present
            // but unusable one rejects the piece.
            if (!store.HasKey(key)) continue;
            // The first three prefixes are positions and the last three angles: k = 1 is "YPos_"
            // with a limit of 10,000, k = 4 is "YRot_" with a limit of 1,000,000 degrees.
            const float limit = k < 3 ? kMaxDistance : kMaxAngle;
            const std::optional<float> v = reader.Float(key, -limit, limit);
            sound = v.has_value();
            if (sound) values[k] = *v;
        }
        if (!sound) continue;  // the reader said why
        // The record's name and health, not the template's: the next save stores the right kind.
        if (parent->CreatePiece(*item->buildSet, {values[0], values[1], values[2]},
                                eng::EulerToQuat({values[3], values[4], values[5]}), true))
            ++m_LastLoad.pieces;
    }
}

// One saved cell: its item and count, or none for an empty cell or an entry
// that cannot be believed (skipped with its reason).
const Item* SaveController::ReadCell(SavedGameReader& reader, const char* itemPrefix, const char* countPrefix,
                                     int index, int& count) const {
    // The count is read before the name because an empty cell is saved with a count of 0 and no
    // name; the other way round, each empty cell could be reported as a missing name.
    const std::optional<int> n = reader.Int(reader.Key(countPrefix, index), 0, kIntMax);
    if (!n || *n == 0) return nullptr;  // an empty cell
    const std::optional<std::string> name = reader.String(reader.Key(itemPrefix, index));
    if (!name) {
        reader.Skip(reader.Key(itemPrefix, index), "no item name for a count above 0");
        return nullptr;
    }
    const Item* item = game->inventory->FindItemByName(*name);
    if (!item) {
        reader.Skip(reader.Key(itemPrefix, index), "\"" + *name + "\" is not an item");
        return nullptr;
    }
    // An oversized stack is refused whole and not cut down: 30 of an item that stacks to 20 gives
    // nothing.
    if (*n > item->stackSize) {
        reader.Skip(reader.Key(countPrefix, index), std::to_string(*n) + " is more than a cell holds (" +
                                                        std::to_string(item->stackSize) + " " + *name + ")");
        return nullptr;
    }
    // Written only on success, so callers must look at the returned item before they use count.
    count = *n;
    return item;
}

// Feeds the saved stacks to AddItem one by one in cell order. Unlike the storage, no cell index is
// handed over, so the saved index decides only the order of the calls.
void SaveController::LoadItems(SavedGameReader& reader) {
    if (!game->inventory) return;
    const int cells = game->invConf ? std::max(game->invConf->cellsCount, 0) : 0;
    // An unreadable count is no reason to lose the items: every cell is looked at then.
    const bool present = eng::Prefs::HasKey(kCountItemsKey);
    // With 20 cells, a present but unusable count makes all 20 be read, while an absent one gives
    // 0 and reads nothing.
    int count = reader.Int(kCountItemsKey, 0, kIntMax).value_or(present ? cells : 0);
    if (count > cells) {
        reader.Skip(kCountItemsKey, std::to_string(count) + " is more than the backpack's " +
                                        std::to_string(cells) + " cells; reading those only");
        count = cells;
    }
    for (int j = 0; j < count; ++j) {
        int n = 0;
        const Item* item = ReadCell(reader, kItemPrefix, kCountPrefix, j, n);
        if (!item) continue;
        game->inventory->AddItem(item, n, nullptr);
        ++m_LastLoad.items;
    }
}

// Each stack goes back into the very cell it was saved from.
void SaveController::LoadChest(SavedGameReader& reader) {
    ScreenInventory* screen = game->screenInv;
    // A save without this key has no storage section at all, so the cells are left untouched. Past
    // this point the key exists, and an unusable value falls back to the full cell count.
    if (!screen || !game->inventory || !eng::Prefs::HasKey(kChestCellsKey)) return;
    const int cells = static_cast<int>(screen->cellsChest.size());
    int count = reader.Int(kChestCellsKey, 0, kIntMax).value_or(cells);
    if (count > cells) {
        reader.Skip(kChestCellsKey, std::to_string(count) + " is more than the storage's " +
                                        std::to_string(cells) + " cells; reading those only");
        count = cells;
    }
    for (int k = 0; k < count; ++k) {
        CellPad* cell = screen->cellsChest[k].Get();
        int n = 0;
        // A null cell is passed over before its entry is read, so it adds nothing to the skipped
        // count.
        const Item* item = cell ? ReadCell(reader, kChestItemPrefix, kChestCountPrefix, k, n) : nullptr;
        if (!item) continue;
        cell->OnSwipe(item, n);
        ++m_LastLoad.chestItems;
    }
}

// x decides whether there is a stored position at all: without a usable one the player stays put.
// A missing y or z is filled from posPlayer, with the same lift that saving adds.
void SaveController::LoadPosition(SavedGameReader& reader) {
    const std::optional<float> x = reader.Float(kXPlayerKey, -kMaxDistance, kMaxDistance);
    if (!x || !game->playerMove) return;
    // Older saves wrote no version and took -1 to mean "no position".
    const bool versioned = eng::Prefs::Store().GetType(kVersionKey) == eng::ValueType::Int;
    // The type check on the version key settles what x = -1 means: without an int there it marks
    // "no position" and the player is not moved, with one it is an ordinary coordinate.
    if (!versioned && *x == kNoPosition) return;
    const std::optional<float> y = reader.Float(kYPlayerKey, -kMaxDistance, kMaxDistance);
    const std::optional<float> z = reader.Float(kZPlayerKey, -kMaxDistance, kMaxDistance);
    game->playerMove->SetPosition({*x, y.value_or(posPlayer.y + kFeetLift), z.value_or(posPlayer.z)});
    m_LastLoad.movedPlayer = true;
}

}  // namespace Tarnwick
