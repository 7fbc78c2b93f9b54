#pragma once
// Writes the saved game into the key-value store and reads it back. Layout:
//   "HasSave" int 2 (written first; the menu offers Continue when above 0)
//   "SaveVersion" int 2: saves that store a position even at x = -1
//   "Item_"+i string, "CountItem_"+i int: backpack cell i; an empty cell gets
//       a count of 0 and no name, so an earlier save's entry cannot come back
//   "CountItems" int: one more than the highest filled cell (0 when empty)
//   "XPlayer", "YPlayer" (feet + 0.15), "ZPlayer" float: only when saved out
//       of the water, so the last position on the raft stays
//   "CountBuilding" int, then per piece j: "Build_"+j string, "XPos_"+j,
//       "YPos_"+j, "ZPos_"+j, "XRot_"+j, "YRot_"+j, "ZRot_"+j float (world
//       Euler degrees in [0, 360)); entries of an earlier, bigger raft are
//       deleted. A restored raft replaces the starting one, and each piece
//       takes its record's name and health.
//   "HP_Player", "Food_Player" float, "XP_Player" int
//   "ChestCells" int, then per storage cell k: "ChestItem_"+k string and
//       "ChestCount_"+k int, kept the way the backpack's cells are (older
//       saves have none of these and load with an empty storage)
// A save is written in one store transaction, so it is all there or not at
// all. The load treats the store as outside input: every entry that is
// absent, of the wrong type, not finite, out of range or not a known item is
// skipped with one log line, and the rest still loads.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/building/building_parent.h"

namespace Tarnwick {

class BuildingParent;
class BuildingPiece;
class GameController;
class SavedGameReader;
struct Item;

class SaveController : public eng::Component {
public:
    static constexpr const char* kHasSaveKey = "HasSave";
    static constexpr const char* kVersionKey = "SaveVersion";
    static constexpr int kHasSaveValue = 2;
    static constexpr int kVersion = 2;
    static constexpr float kNoPosition = -1.0f;  // what older saves read as "no position stored"
    static constexpr float kFeetLift = 0.15f;
    // Farther than this from the raft, a stored position is not believed.
    static constexpr float kMaxDistance = 10000.0f;
    // A stored angle beyond this many degrees is not believed either.
    static constexpr float kMaxAngle = 1.0e6f;
    // More pieces than this are not read (a raft of 10,000 is a big one).
    static constexpr int kMaxPieces = 100000;
    static constexpr const char* kSavedMessage = "Game Saved";
    static constexpr const char* kNotSavedMessage = "Could not save the game";
    static constexpr const char* kSavedIcon = "Saved";

    enum class SaveResult { None, Saved, RefusedDead, NotRunning, StoreFailed };

    struct LoadReport {
        bool loaded = false;
        int items = 0;    // entries added to the backpack
        int chestItems = 0;  // storage cells filled
        int pieces = 0;   // pieces built
        int skipped = 0;  // entries skipped with a log line
        bool movedPlayer = false;
    };

    std::vector<std::string> nameItemsInv;  // scratch copies made by each save, one entry per cell
    std::vector<int32_t> countItemsInv;
    glm::vec3 posPlayer{0.0f};
    eng::Ref<BuildingParent> pointBuilding;  // the parent of every placed piece
    GameController* game = nullptr;          // set by the scene's wiring step

    void Start() override;

    // False (and nothing written) while the player is dead or the game is not
    // running, or when the store could not be written.
    bool Save();
    void Load();
    // Save, then tell the player how it went with an info message ("Game Saved").
    bool SaveAndAnnounce();

    SaveResult LastSave() const { return m_LastSave; }
    const LoadReport& LastLoad() const { return m_LastLoad; }
    static const char* SaveResultName(SaveResult result);

private:
    void SaveItems();
    void SaveChest();
    void SavePosition();
    void SavePieces();
    void LoadVitals(SavedGameReader& reader);
    void LoadPieces(SavedGameReader& reader);
    void LoadItems(SavedGameReader& reader);
    void LoadChest(SavedGameReader& reader);
    const Item* ReadCell(SavedGameReader& reader, const char* itemPrefix, const char* countPrefix, int index,
                         int& count) const;
    void LoadPosition(SavedGameReader& reader);

    std::vector<BuildingPiece*> m_Pieces;  // reused by each save
    SaveResult m_LastSave = SaveResult::None;
    LoadReport m_LastLoad;
};

}  // namespace Tarnwick
