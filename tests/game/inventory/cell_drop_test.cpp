// Dragging one cell onto another with a finger, through the UI's pointer
// routing: moves, swaps, merges, fills and count exchanges, and the drag
// icon that follows the finger.
#include <string>
#include <vector>

#include "engine/ui/ui_event_system.h"
#include "game/ui/screen_framework/screens_controller.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

class DropTest : public InventoryTest {
protected:
    DropTest() {
        // The scope lasts until the end of the constructor, so the screen is already in the list
        // when the controller wakes.
        eng::World::DeferAwakeScope scope(world);
        screens = canvas->GetGameObject().AddComponent<ScreensController>();
        screens->currentScreens.emplace_back(screen);
    }

    glm::vec2 Center(const CellPad& cell) const {
        return cell.GetGameObject().GetComponent<eng::RectTransform>()->ScreenCenter();
    }
    eng::UIEventSystem& Events() { return eng::UISystem::Of(world)->Events(); }
    // Dispatches after each event, so one phase is fully handled before the next is fed. Checks
    // can therefore be made in the middle of a drag.
    void Feed(eng::PointerPhase phase, const glm::vec2& at) {
        Events().FeedPointer(0, phase, at);
        Events().DispatchPending();
    }
    // The short first move gets the drag going from the source cell before the second brings the
    // finger over the target. The release must be at the target's centre, since that point decides
    // where the drop lands.
    void Drag(const CellPad& from, const CellPad& to) {
        Feed(eng::PointerPhase::Down, Center(from));
        Feed(eng::PointerPhase::Move, Center(from) + glm::vec2(40.0f, 0.0f));
        Feed(eng::PointerPhase::Move, Center(to));
        Feed(eng::PointerPhase::Up, Center(to));
    }

    ScreensController* screens = nullptr;
};

// Contents of the dragged cell and of the cell it is dropped on, before and after. The total per
// item stays the same in each row: 15 and 9 planks become 4 and 20, which is 24 both times.
struct DropCase {
    const char* what;
    CellState source;
    CellState target;
    CellState sourceAfter;
    CellState targetAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the text in place of its default
// dump of the parameter.
inline void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.what;
}

class DropRules : public DropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropRules, MoveTheContentAsTheRulesSay) {
    const DropCase& c = GetParam();
    SetCells({c.source, kEmpty, c.target, kEmpty});
    Drag(Cell(0), Cell(2));
    EXPECT_EQ(Cells()[0], c.sourceAfter) << c.what;
    EXPECT_EQ(Cells()[2], c.targetAfter) << c.what;
}

// A stack holds at most 20 here. Dropping 15 on 9 finds room for 11, so 4 stay behind; dropping 20
// on 6 finds room for 14, so 6 stay. A target that is already full has no room, and then the
// counts trade places: 4 and 20 become 20 and 4. The suite names its cases by index, because the
// descriptions contain spaces and punctuation that test names may not have.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropRules,
    ::testing::Values(
        DropCase{"onto an empty cell: moved", {"Rope", 7}, kEmpty, kEmpty, {"Rope", 7}},
        DropCase{"onto another item: swapped", {"Rope", 7}, {"Plank", 3}, {"Plank", 3}, {"Rope", 7}},
        DropCase{"onto the same item with room: merged", {"Plank", 8}, {"Plank", 12}, kEmpty, {"Plank", 20}},
        DropCase{"a full stack onto a partial one: filled, the rest stays",
                 {"Plank", 20},
                 {"Plank", 6},
                 {"Plank", 6},
                 {"Plank", 20}},
        DropCase{"a partial stack onto a partial one without room: filled",
                 {"Plank", 15},
                 {"Plank", 9},
                 {"Plank", 4},
                 {"Plank", 20}},
        DropCase{"onto a full stack: the counts change places",
                 {"Plank", 4},
                 {"Plank", 20},
                 {"Plank", 20},
                 {"Plank", 4}},
        DropCase{"an empty cell dragged: nothing", kEmpty, {"Plank", 5}, kEmpty, {"Plank", 5}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(DropTest, DroppingACellOntoItselfChangesNothing) {
    // If the cell were treated as its own target, each count would meet a different rule: 6 and 6
    // would merge, 15 and 15 would run over the limit of 20, and 20 is already full.
    const std::vector<CellState> cases{{"Plank", 6}, {"Plank", 15}, {"Plank", 20}};
    for (const CellState& c : cases) {
        SCOPED_TRACE(c.count);
        SetCells({c, kEmpty, kEmpty, kEmpty});
        Feed(eng::PointerPhase::Down, Center(Cell(0)));
        // Moves away and comes back, so the release ends a drag and is not just a tap.
        Feed(eng::PointerPhase::Move, Center(Cell(0)) + glm::vec2(40.0f, 30.0f));
        Feed(eng::PointerPhase::Up, Center(Cell(0)));
        EXPECT_EQ(Cells()[0], c);
    }
}

TEST_F(DropTest, DropsWorkBetweenBackpackAndChestCells) {
    SetCells({{"Rope", 7}, kEmpty, kEmpty, kEmpty});
    CellPad& chest = *screen->cellsChest[0];
    // Both the cell's parent and the chest pad are switched on, so that the pointer can reach the
    // chest cell.
    chest.GetGameObject().GetTransform().Parent()->GetGameObject().SetActive(true);
    screen->chestPad->SetActive(true);

    Drag(Cell(0), chest);

    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_EQ(chest.curItem, &Res("Rope"));
    EXPECT_EQ(chest.CountItems(), 7);
    // The receiving cell keeps a reference to the cell that the item came from.
    EXPECT_EQ(chest.otherPad.Get(), &Cell(0));
}

TEST_F(DropTest, PuttingAnItemIntoACellClearsTheSelection) {
    SetCells({{"Rope", 7}, kEmpty, {"Plank", 2}, kEmpty});
    // Selects by calling the handler directly. The selected cell takes no part in the drag below,
    // so the selection has to be cleared by the drop between the two other cells.
    screen->On_Slot_PointerUp(Cell(2));
    // Without a selection at this point, the null check after the drag would pass without proving
    // anything.
    ASSERT_EQ(screen->curCell.Get(), &Cell(2));

    Drag(Cell(0), Cell(1));

    EXPECT_EQ(screen->curCell.Get(), nullptr);
    EXPECT_FALSE(Cell(2).outlineObject->ActiveSelf());
}

TEST_F(DropTest, TheDragIconFollowsTheFingerInCanvasUnitsAndHidesAtTheEnd) {
    // A half-size screen: canvas units are two pixels each way.
    eng::Screen::SetSize(960, 540);
    // The scale factor has changed with the screen size, so the cell is set up again with the new
    // one.
    Cell(0).InitStart(screen->iconSwipe.Get(), canvas->ScaleFactor());
    Cell(0).CopyItem(&Res("Rope"), 7);
    eng::Image& icon = *screen->iconSwipe;
    eng::RectTransform& iconRect = *icon.GetGameObject().GetComponent<eng::RectTransform>();
    ASSERT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);

    const glm::vec2 start = Center(Cell(0));
    Feed(eng::PointerPhase::Down, start);
    Feed(eng::PointerPhase::Move, start + glm::vec2(30.0f, 0.0f));
    ASSERT_TRUE(icon.Enabled());
    EXPECT_EQ(icon.GetSprite(), Res("Rope").icon);
    // Read once the drag is under way, so the difference below leaves out wherever the icon first
    // appeared.
    const glm::vec2 before = iconRect.AnchoredPosition();

    // The finger goes from 30 to 130 across and from 0 to -50 vertically, which is 100 and -50
    // pixels. Divided by the scale factor of 0.5, the icon must move 200 and -100 canvas units.
    Feed(eng::PointerPhase::Move, start + glm::vec2(130.0f, -50.0f));
    const glm::vec2 moved = iconRect.AnchoredPosition() - before;
    EXPECT_NEAR(moved.x, 200.0f, 1e-3f);
    EXPECT_NEAR(moved.y, -100.0f, 1e-3f);
    // The icon under the finger lets the drop through to the cell beneath.
    EXPECT_FALSE(icon.RaycastTarget());

    Feed(eng::PointerPhase::Up, start + glm::vec2(130.0f, -50.0f));
    EXPECT_FALSE(icon.Enabled());
    // Released away from the cell's centre, the drag ends with the item still in its own cell.
    EXPECT_EQ(Cell(0).CountItems(), 7);
}

TEST_F(DropTest, TheDragIconStartsOverTheDraggedCell) {
    // Uses the fourth cell, so an icon that began at a fixed place or over the first cell would be
    // far outside the tolerance of one pixel.
    SetCells({kEmpty, kEmpty, kEmpty, {"Plank", 3}});
    const glm::vec2 start = Center(Cell(3));
    Feed(eng::PointerPhase::Down, start);
    Feed(eng::PointerPhase::Move, start + glm::vec2(12.0f, 0.0f));
    const glm::vec2 iconAt =
        screen->iconSwipe->GetGameObject().GetComponent<eng::RectTransform>()->ScreenCenter();
    // One move of 12 pixels past the start, drawn from the cell's own icon.
    EXPECT_NEAR(iconAt.x, Center(Cell(3)).x + 12.0f, 1.0f);
    EXPECT_NEAR(iconAt.y, Center(Cell(3)).y, 1.0f);
    Feed(eng::PointerPhase::Up, start);
}

}  // namespace
}  // namespace inventory_test
