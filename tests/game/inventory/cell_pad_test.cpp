// A cell's own state and look: the count label, emptying, the selection
// frame, and taps reaching the screen's selection.
#include <string>

#include "engine/ui/ui_event_system.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

class CellTest : public InventoryTest {
protected:
    // Queues press and release at the same point and handles both in a single dispatch, so there
    // is no movement that could turn the tap into a drag.
    void Tap(CellPad& cell) {
        eng::UIEventSystem& events = eng::UISystem::Of(world)->Events();
        const glm::vec2 at = cell.GetGameObject().GetComponent<eng::RectTransform>()->ScreenCenter();
        events.FeedPointer(0, eng::PointerPhase::Down, at);
        events.FeedPointer(0, eng::PointerPhase::Up, at);
        events.DispatchPending();
    }

    // Emptiness is spread over several fields that have to agree: the item, the count, the drag
    // flag, the icon with its sprite, and the label with its text. Checking them together catches
    // a cell that was only partly reset.
    static void ExpectEmpty(const CellPad& cell) {
        EXPECT_EQ(cell.curItem, nullptr);
        EXPECT_EQ(cell.CountItems(), 0);
        EXPECT_FALSE(cell.isCanSwipe);
        EXPECT_FALSE(cell.iconImg->Enabled());
        EXPECT_FALSE(cell.iconImg->HasSprite());
        EXPECT_EQ(cell.countItem->GetText(), "");
        EXPECT_FALSE(cell.countItem->Enabled());
    }
};

TEST_F(CellTest, TheCountShowsOnlyAboveOne) {
    struct {
        int32_t count;
        bool shown;
    } cases[] = {{1, false}, {2, true}, {20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Each round writes over the cell left by the one before. The label must then show the new
        // count alone, so CopyItem replaces the count and does not add to it.
        Cell(0).CopyItem(&Res("Rope"), c.count);
        // The text is written even for a count of 1; the label is merely disabled then.
        EXPECT_EQ(Cell(0).countItem->GetText(), std::to_string(c.count));
        EXPECT_EQ(Cell(0).countItem->Enabled(), c.shown);
    }
}

TEST_F(CellTest, AHeldItemShowsItsIconAndCanBeDragged) {
    Cell(1).CopyItem(&Res("Rope"), 3);
    EXPECT_EQ(Cell(1).iconImg->GetSprite(), Res("Rope").icon);
    EXPECT_TRUE(Cell(1).iconImg->Enabled());
    EXPECT_TRUE(Cell(1).isCanSwipe);
}

TEST_F(CellTest, NewAndClearedCellsAreEmpty) {
    for (int i = 0; i < kCells; ++i) ExpectEmpty(Cell(i));
    for (const eng::Ref<CellPad>& chest : screen->cellsChest) ExpectEmpty(*chest);
    EXPECT_FALSE(Cell(0).durableObj->ActiveSelf());

    Cell(0).CopyItem(&Res("Rope"), 3);
    Cell(0).Clear();
    ExpectEmpty(Cell(0));
}

TEST_F(CellTest, RemovingDownToZeroOrBelowEmptiesTheCell) {
    struct {
        // Removing 9 from 5 empties the cell and leaves no negative count. A negative amount is
        // taken by its size, so removing -2 from 5 leaves 3, the same as removing 2.
        int32_t held, remove, left;
    } cases[] = {{5, 2, 3}, {5, 5, 0}, {5, 9, 0}, {5, -2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " - " << c.remove);
        Cell(0).CopyItem(&Res("Rope"), c.held);
        Cell(0).RemoveItem(c.remove);
        if (c.left == 0) {
            ExpectEmpty(Cell(0));
        } else {
            EXPECT_EQ(Cell(0).CountItems(), c.left);
            EXPECT_EQ(Cell(0).curItem, &Res("Rope"));
        }
    }
}

TEST_F(CellTest, TheFrameIsGreenWhenSelectedAndWhiteOtherwise) {
    Cell(0).SetOutline(true);
    EXPECT_TRUE(Cell(0).outlineObject->ActiveSelf());
    EXPECT_EQ(Cell(0).outlineClr->Color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    Cell(0).SetOutline(false);
    EXPECT_FALSE(Cell(0).outlineObject->ActiveSelf());
    // The colour goes back to white even though the frame is hidden by then.
    EXPECT_EQ(Cell(0).outlineClr->Color(), glm::vec4(1.0f));
}

// Cell 1 is never filled, so the last tap lands on an empty cell. At each step the frame of the
// cell selected before must be switched off as well, or two cells would look selected.
TEST_F(CellTest, TappingCellsMovesTheSelectionAndAnEmptyCellClearsIt) {
    Cell(0).CopyItem(&Res("Rope"), 3);
    Cell(2).CopyItem(&Res("Plank"), 1);

    Tap(Cell(0));
    EXPECT_EQ(screen->curCell.Get(), &Cell(0));
    EXPECT_TRUE(Cell(0).outlineObject->ActiveSelf());

    Tap(Cell(2));
    EXPECT_EQ(screen->curCell.Get(), &Cell(2));
    EXPECT_FALSE(Cell(0).outlineObject->ActiveSelf());
    EXPECT_TRUE(Cell(2).outlineObject->ActiveSelf());

    Tap(Cell(1));
    EXPECT_EQ(screen->curCell.Get(), nullptr);
    EXPECT_FALSE(Cell(2).outlineObject->ActiveSelf());
}

TEST_F(CellTest, ACellWithoutListenersIgnoresTaps) {
    // Taps reach the screen's selection through this list. The cell is given an item, which would
    // make it selectable, so a null selection shows that the path was really cut.
    Cell(3).pointerUp.Clear();
    Cell(3).CopyItem(&Res("Rope"), 2);
    Tap(Cell(3));
    EXPECT_EQ(screen->curCell.Get(), nullptr);
}

}  // namespace
}  // namespace inventory_test
