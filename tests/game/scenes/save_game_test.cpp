// The saved game in the store: its layout, a round trip into a fresh scene,
// the rules for stale entries and positions, and a store edited by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/rotation.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/core/save_controller.h"
#include "game/inventory/cell_pad.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/screen_inventory.h"
#include "game/player/player_movement.h"
#include "game/player/player_vitals.h"
#include "tests/game/scenes/game_scene_fixture.h"

namespace Tarnwick::scene_test {
namespace {

// Fills a running game scene with items, vitals and building pieces, saves it, and compares both
// the raw store keys and what a later scene makes of them. A round trip sets state through the
// helpers, calls Save, perhaps edits the store, continues into a new scene, then reads cells,
// pieces and the load report. The helpers go through gc at each call and keep nothing, so after
// Continue they look at the scene that was loaded. Pieces and cells fetched before Continue belong
// to the earlier scene and have to be fetched again.
class SaveGameTest : public GameSceneTest {
protected:
    void Put(int cell, const char* name, int count) {
        const Item* item = gc->inventory->FindItemByName(name);
        ASSERT_NE(item, nullptr) << name;
        gc->inventory->CellItems()[static_cast<size_t>(cell)]->CopyItem(item, count);
    }
    const CellPad& Cell(int i) const { return *gc->inventory->CellItems()[static_cast<size_t>(i)]; }
    CellPad& ChestCell(int i) const { return *gc->screenInv->cellsChest.at(static_cast<size_t>(i)).Get(); }
    std::string CellName(int i) const { return Cell(i).curItem ? Cell(i).curItem->nameItem : ""; }
    glm::vec3 Feet() const { return gc->playerMove->GetTransform().Position(); }
    bool Save() { return gc->saveController->Save(); }
    BuildingParent& Parent() { return *gc->saveController->pointBuilding; }
    // Tests count on the order: a newly placed piece comes last, and its place in the list is the
    // number in its store keys.
    std::vector<BuildingPiece*> Pieces() {
        std::vector<BuildingPiece*> out;
        Parent().GetPieces(out);
        return out;
    }
    BuildingPiece* Place(const char* name, glm::vec3 at, float yaw) {
        const Item* item = gc->inventory->FindItemByName(name);
        return Parent().CreatePiece(*item->buildSet, at, eng::EulerToQuat({0.0f, yaw, 0.0f}), true);
    }
    // A fresh scene that continues the saved game.
    void Continue() {
        // Has to be set before Reload, because it is what asks the new scene to load the save as
        // it starts.
        Store().SetInt("LoadSave", 2);
        Reload();
    }
};

TEST_F(SaveGameTest, TheSaveWritesEveryKeyOfTheLayout) {
    Put(0, "Plank", 4);
    Put(2, "Rope", 1);
    Put(5, "Nail", 30);
    gc->playerStats->SetHealth(61.0f);
    gc->playerStats->SetFood(42.5f);
    gc->playerStats->SetExpPlayer(350);
    gc->playerMove->SetPosition({1.25f, 0.38f, -2.0f});
    ASSERT_TRUE(Save());

    EXPECT_EQ(Store().GetInt("HasSave"), 2);
    EXPECT_EQ(Store().GetString("Item_0"), "Plank");
    EXPECT_EQ(Store().GetInt("CountItem_0"), 4);
    EXPECT_EQ(Store().GetString("Item_2"), "Rope");
    EXPECT_EQ(Store().GetString("Item_5"), "Nail");
    EXPECT_EQ(Store().GetInt("CountItem_5"), 30);
    // One past the highest filled cell, not the number of stacks: cells 0, 2 and 5 give 5 + 1 = 6.
    EXPECT_EQ(Store().GetInt("CountItems"), 6);
    EXPECT_FALSE(Store().HasKey("Item_1"));
    // The gap at cell 1 has no name key but a stored count of 0; the default of -5 tells that 0
    // from a missing key.
    EXPECT_EQ(Store().GetInt("CountItem_1", -5), 0);
    EXPECT_FLOAT_EQ(Store().GetFloat("XPlayer"), 1.25f);
    // Stored 0.15 above the feet, so feet at 0.38 are written as 0.53.
    EXPECT_FLOAT_EQ(Store().GetFloat("YPlayer"), Feet().y + 0.15f);
    EXPECT_FLOAT_EQ(Store().GetFloat("ZPlayer"), -2.0f);
    EXPECT_FLOAT_EQ(Store().GetFloat("HP_Player"), 61.0f);
    EXPECT_FLOAT_EQ(Store().GetFloat("Food_Player"), 42.5f);
    EXPECT_EQ(Store().GetInt("XP_Player"), 350);
    // The types are part of the layout too: a whole number such as 61 health still has to be
    // stored as a float.
    EXPECT_EQ(Store().GetType("HP_Player"), eng::ValueType::Float);
    EXPECT_EQ(Store().GetType("XP_Player"), eng::ValueType::Int);
}

TEST_F(SaveGameTest, ContinuingRestoresVitalsItemsInOrderAndThePosition) {
    Put(0, "Plank", 4);
    Put(2, "Rope", 1);
    // A second plank stack beyond the rope, so the load has to merge across gaps and a different
    // item.
    Put(5, "Plank", 3);
    gc->playerStats->SetHealth(61.0f);
    gc->playerStats->SetExpPlayer(350);
    gc->playerMove->SetPosition({1.25f, 0.38f, -2.0f});
    const float savedY = Feet().y;
    ASSERT_TRUE(Save());

    Continue();
    EXPECT_FLOAT_EQ(gc->playerStats->Health(), 61.0f);
    EXPECT_EQ(gc->playerStats->ExpPlayer(), 350);
    // From the first cell in order, merging stacks: 4 + 3 planks, then the rope.
    EXPECT_EQ(CellName(0), "Plank");
    EXPECT_EQ(Cell(0).CountItems(), 7);
    EXPECT_EQ(CellName(1), "Rope");
    EXPECT_TRUE(Cell(2).IsEmpty());
    EXPECT_NEAR(Feet().x, 1.25f, 0.05f);
    EXPECT_NEAR(Feet().z, -2.0f, 0.05f);
    // Only a lower bound: the saved y was raised by 0.15, so the player may still be above the old
    // height, but must not have sunk below it.
    EXPECT_GT(Feet().y, savedY - 0.05f);
}

TEST_F(SaveGameTest, TheRaftComesBackInPlaceOfTheStartingOne) {
    const size_t starting = Pieces().size();
    ASSERT_GT(starting, 0u);
    Place("Wall", {4.2f, 0.38f, 1.0f}, -90.0f);
    BuildingPiece* damaged = Pieces().front();
    damaged->curHp = 10.0f;
    ASSERT_TRUE(Save());
    EXPECT_EQ(Store().GetInt("CountBuilding"), static_cast<int>(starting + 1));
    // Pieces are numbered from 0, so the wall added after the starting pieces has their count as
    // its number.
    const std::string last = std::to_string(starting);
    EXPECT_EQ(Store().GetString("Build_" + last), "Wall");
    EXPECT_NEAR(Store().GetFloat("YRot_" + last), 270.0f, 1e-3f);  // degrees in [0, 360), converted once
    EXPECT_FLOAT_EQ(Store().GetFloat("XPos_" + last), 4.2f);

    Continue();
    const std::vector<BuildingPiece*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), starting + 1);  // the starting raft is not there twice
    EXPECT_EQ(gc->saveController->LastLoad().pieces, static_cast<int>(starting + 1));
    const BuildingPiece& wall = *pieces.back();
    EXPECT_EQ(wall.NameBuild(), "Wall");
    EXPECT_FLOAT_EQ(wall.maxHp, gc->inventory->FindItemByName("Wall")->buildSet->hpObj);
    // Compared as an angle between rotations, because the stored 270 and the placed -90 are the
    // same turn with different numbers.
    EXPECT_NEAR(eng::Angle(wall.GetTransform().Rotation(), eng::EulerToQuat({0.0f, -90.0f, 0.0f})), 0.0f,
                0.1f);
    EXPECT_NEAR(wall.GetTransform().Position().x, 4.2f, 1e-4f);
    // Piece health is not part of the save: a restored piece is whole.
    EXPECT_FLOAT_EQ(pieces.front()->curHp, pieces.front()->maxHp);
}

TEST_F(SaveGameTest, ASmallerRaftLeavesNoOldPiecesBehind) {
    Place("Wall", {4.2f, 0.38f, 1.0f}, 0.0f);
    Place("Wall", {4.2f, 0.38f, 3.0f}, 0.0f);
    ASSERT_TRUE(Save());
    const int big = Store().GetInt("CountBuilding");
    Parent().ClearPieces();
    Place("Pillar", {0.0f, 0.38f, 0.0f}, 0.0f);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Store().GetInt("CountBuilding"), 1);
    // Number 0 now belongs to the pillar; 1 to big - 1 were used by the larger raft alone and have
    // to be deleted, not merely left beyond the count.
    for (int j = 1; j < big; ++j) EXPECT_FALSE(Store().HasKey("Build_" + std::to_string(j))) << j;
    Continue();
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_EQ(Pieces()[0]->NameBuild(), "Pillar");
}

// An earlier save's entries must not bring back items that are gone.
TEST_F(SaveGameTest, EmptiedCellsDoNotComeBack) {
    Put(0, "Plank", 4);
    // Cells 0 and 3 both get entries in the first save, and the second save has to cancel them.
    Put(3, "Rope", 2);
    ASSERT_TRUE(Save());
    gc->inventory->ClearItems();
    ASSERT_TRUE(Save());
    EXPECT_EQ(Store().GetInt("CountItems"), 0);
    EXPECT_EQ(Store().GetInt("CountItem_3"), 0);

    Continue();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Cell(i).IsEmpty()) << i;
}

TEST_F(SaveGameTest, SavingInTheWaterKeepsTheLastPositionOnTheRaft) {
    gc->playerMove->SetPosition({2.0f, 0.38f, 1.0f});
    ASSERT_TRUE(Save());
    gc->playerMove->SetPosition({30.0f, -0.5f, 30.0f});
    // The flag is set by hand, since no frame runs here to notice the sea. The save still
    // succeeds; it leaves the horizontal position as it was.
    gc->inWater = true;
    ASSERT_TRUE(Save());
    EXPECT_FLOAT_EQ(Store().GetFloat("XPlayer"), 2.0f);
    EXPECT_FLOAT_EQ(Store().GetFloat("ZPlayer"), 1.0f);
}

// -1 meant "no position" when older saves left it as the default; a save of
// this version stores a real x of -1 and gets it back.
TEST_F(SaveGameTest, AnXOfMinusOneIsNoPositionOnlyInOlderSaves) {
    const glm::vec3 start = Feet();
    struct Case {
        bool versioned;
        bool moves;
    };
    // Both stores hold the same x of -1 and differ only in the SaveVersion key, so the version
    // alone decides whether the player is moved.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        Store().DeleteAll();
        Store().SetInt("HasSave", 2);
        if (c.versioned) Store().SetInt("SaveVersion", 2);
        Store().SetFloat("XPlayer", -1.0f);
        Store().SetFloat("YPlayer", start.y + 0.15f);
        Store().SetFloat("ZPlayer", 1.5f);
        Continue();
        EXPECT_EQ(gc->saveController->LastLoad().movedPlayer, c.moves) << c.versioned;
        if (c.moves) {
            EXPECT_NEAR(Feet().x, -1.0f, 0.05f);
        }
    }
}

TEST_F(SaveGameTest, NothingIsSavedWhileThePlayerIsDead) {
    // Gives the store a living health to compare with at the end: the refused save must not
    // replace it with 0.
    ASSERT_TRUE(Save());
    gc->playerStats->SetHealth(0.0f);
    gc->DeadPlayer();
    EXPECT_FALSE(Save());
    EXPECT_EQ(gc->saveController->LastSave(), SaveController::SaveResult::NotRunning);
    EXPECT_GT(Store().GetFloat("HP_Player"), 0.0f);
}

// A hand-edited store: each bad entry is skipped, the sound ones still load.
TEST_F(SaveGameTest, HostileEditsAreSkippedAndTheRestLoads) {
    // Both are constexpr so the lambdas below can use them without a capture; a lambda that
    // captures would not convert to the plain function pointer in Case.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        void (*edit)(eng::KeyValueStore&);
        // The expected movedPlayer. It is false only where x is bad; with a NaN z the player is
        // still moved, and the end of the loop checks that the result is finite.
        bool positionLoads;
    };
    // Edits of numbered entries touch number 1 only, so number 0 stays sound and shows that the
    // rest loaded despite the bad one.
    const Case cases[] = {
        {"a count of two billion", [](eng::KeyValueStore& s) { s.SetInt("CountItem_1", 2000000000); }, true},
        {"a negative count", [](eng::KeyValueStore& s) { s.SetInt("CountItem_1", -7); }, true},
        {"an unknown item", [](eng::KeyValueStore& s) { s.SetString("Item_1", "Golden Yacht"); }, true},
        {"CountItems of two billion", [](eng::KeyValueStore& s) { s.SetInt("CountItems", 2000000000); },
         true},
        {"CountItems as a string", [](eng::KeyValueStore& s) { s.SetString("CountItems", "2"); }, true},
        {"a NaN health", [](eng::KeyValueStore& s) { s.SetFloat("HP_Player", kNaN); }, true},
        {"a health of 0", [](eng::KeyValueStore& s) { s.SetFloat("HP_Player", 0.0f); }, true},
        {"an infinite x", [](eng::KeyValueStore& s) { s.SetFloat("XPlayer", kInf); }, false},
        {"an x far out at sea", [](eng::KeyValueStore& s) { s.SetFloat("XPlayer", 3.0e9f); }, false},
        {"a NaN z", [](eng::KeyValueStore& s) { s.SetFloat("ZPlayer", kNaN); }, true},
        {"experience as a float", [](eng::KeyValueStore& s) { s.SetFloat("XP_Player", 5.0f); }, true},
        {"a piece that is no building", [](eng::KeyValueStore& s) { s.SetString("Build_1", "Plank"); }, true},
        {"a piece at NaN", [](eng::KeyValueStore& s) { s.SetFloat("YPos_1", kNaN); }, true},
        {"a piece turned by infinity", [](eng::KeyValueStore& s) { s.SetFloat("ZRot_1", -kInf); }, true},
        {"CountBuilding of two billion", [](eng::KeyValueStore& s) { s.SetInt("CountBuilding", 2000000000); },
         true},
    };
    for (const Case& c : cases) {
        // Every case starts from the same complete, valid save, so the one edit is the sole cause
        // of a skip.
        Store().DeleteAll();
        Store().SetInt("HasSave", 2);
        Store().SetInt("SaveVersion", 2);
        Store().SetString("Item_0", "Plank");
        Store().SetInt("CountItem_0", 5);
        Store().SetString("Item_1", "Rope");
        Store().SetInt("CountItem_1", 2);
        Store().SetInt("CountItems", 2);
        Store().SetFloat("XPlayer", 1.0f);
        Store().SetFloat("YPlayer", 0.6f);
        Store().SetFloat("ZPlayer", 1.0f);
        Store().SetFloat("HP_Player", 70.0f);
        Store().SetInt("XP_Player", 120);
        Store().SetInt("CountBuilding", 2);
        for (int j = 0; j < 2; ++j) {
            const std::string n = std::to_string(j);
            Store().SetString("Build_" + n, "Floor");
            Store().SetFloat("XPos_" + n, 2.1f * static_cast<float>(j));
            Store().SetFloat("YPos_" + n, 0.28f);
            Store().SetFloat("ZPos_" + n, 0.0f);
        }
        // Comes after all the other writes, so that it replaces a valid value.
        c.edit(Store());
        Continue();
        SCOPED_TRACE(c.what);
        const SaveController::LoadReport& load = gc->saveController->LastLoad();
        EXPECT_TRUE(load.loaded);
        EXPECT_GE(load.skipped, 1);
        EXPECT_EQ(CellName(0), "Plank");
        EXPECT_EQ(Cell(0).CountItems(), 5);
        EXPECT_EQ(load.movedPlayer, c.positionLoads);
        // Also fails for NaN, since a comparison with NaN is false; so neither the NaN nor the 0
        // may reach the player.
        EXPECT_GT(gc->playerStats->Health(), 0.0f);
        ASSERT_FALSE(Pieces().empty());
        EXPECT_FLOAT_EQ(Pieces()[0]->GetTransform().Position().x, 0.0f);
        EXPECT_TRUE(std::isfinite(Feet().x) && std::isfinite(Feet().z));
    }
}

// The chest storage has keys of its own beside the layout's: each stack comes
// back into its own cell, an emptied cell stays empty, a save without them
// (an older one) loads with an empty storage, and a bad entry is skipped.
TEST_F(SaveGameTest, ChestStorageComesBackCellByCell) {
    Put(0, "Plank", 2);
    ChestCell(1).CopyItem(gc->inventory->FindItemByName("Rope"), 7);
    ChestCell(4).CopyItem(gc->inventory->FindItemByName("Nail"), 40);
    ChestCell(5).CopyItem(gc->inventory->FindItemByName("Plank"), 3);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Store().GetString("ChestItem_1"), "Rope");
    EXPECT_EQ(Store().GetInt("ChestCount_4"), 40);
    EXPECT_EQ(Store().GetString("Item_0"), "Plank");  // the layout's own keys as before
    // Cell 5 was in the first save, so the second has to undo its entry.
    ChestCell(5).Clear();
    ASSERT_TRUE(Save());
    // Edited after the last save, which would otherwise have written the right name back.
    Store().SetString("ChestItem_4", "Not An Item");

    Continue();
    // Chest stacks are not packed toward the front as the inventory's are, so cell 0 stays empty.
    EXPECT_TRUE(ChestCell(0).IsEmpty());
    ASSERT_FALSE(ChestCell(1).IsEmpty());
    EXPECT_EQ(ChestCell(1).curItem->nameItem, "Rope");
    EXPECT_EQ(ChestCell(1).CountItems(), 7);
    EXPECT_TRUE(ChestCell(4).IsEmpty());
    EXPECT_TRUE(ChestCell(5).IsEmpty());
    // Of the three stacks only the rope counts: the nails now have an unknown name and go to
    // skipped, and the emptied cell 5 is in neither number.
    EXPECT_EQ(gc->saveController->LastLoad().chestItems, 1);
    EXPECT_EQ(gc->saveController->LastLoad().skipped, 1);
    EXPECT_EQ(CellName(0), "Plank");

    // Without these keys the rope must not return, while the plank, kept under the layout's own
    // keys, still loads.
    for (const char* key : {"ChestCells", "ChestItem_1", "ChestCount_1"}) Store().DeleteKey(key);
    Continue();
    EXPECT_TRUE(ChestCell(1).IsEmpty());
    EXPECT_EQ(CellName(0), "Plank");
}

}  // namespace
}  // namespace Tarnwick::scene_test
