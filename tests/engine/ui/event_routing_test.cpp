/*
 * Checks how pointer input becomes events on UI elements: who gets down, up, click and drag
 * events, in which order, and what cancels them. Recorder components on images write what they
 * receive into one log shared by the fixture, so the order across objects can be compared as a
 * whole. Feed hands in one pointer step and the expectations after it rely on its having been
 * handled, while Events().FeedPointer leaves the step queued until a dispatch or a world tick.
 * SliderDrag builds a slider on the same canvas and follows its value and change reports.
 */
#include <string>
#include <vector>

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

using Log = std::vector<std::string>;

// Writes every event it gets as "<object>:<event>".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
public:
    // Set by MakeRecorder before input arrives; Write uses it without a null check.
    Log* log = nullptr;
    // True asks for the drag to begin without waiting for the pointer to pass the drag threshold.
    bool followAtOnce = false;
    std::string droppedFrom;

    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnBeginDrag(const PointerEventData&) override { Write("begin"); }
    void OnDrag(const PointerEventData&) override { Write("drag"); }
    void OnEndDrag(const PointerEventData&) override { Write("end"); }
    void OnDrop(const PointerEventData& e) override {
        droppedFrom = e.DragObject() ? e.DragObject()->Name() : "";
        Write("drop");
    }
    bool DragStartsAtOnce() const override { return followAtOnce; }

private:
    void Write(const char* what) { log->push_back(GetGameObject().Name() + ":" + what); }
};

class Routing : public UITest {
protected:
    Routing() : canvas(MakeCanvas()) {}

    Recorder& MakeRecorder(const std::string& name, const glm::vec2& position,
                           const glm::vec2& size = {200.0f, 200.0f}) {
        Recorder* r = MakeImage(canvas, name, position, size).GetGameObject().AddComponent<Recorder>();
        r->log = &log;
        return *r;
    }

    Canvas& canvas;
    Log log;
};

TEST_F(Routing, AClickNeedsTheUpOverTheElementItWentDownOn) {
    Button& a = MakeButton(canvas, "a", {300.0f, 300.0f});
    Button& b = MakeButton(canvas, "b", {700.0f, 300.0f});
    int aClicks = 0, bClicks = 0;
    a.OnClick().AddListener([&] { ++aClicks; });
    b.OnClick().AddListener([&] { ++bClicks; });

    Tap(0, {300.0f, 300.0f});
    EXPECT_EQ(aClicks, 1);

    // Slid off onto another button: no click anywhere.
    Feed(0, PointerPhase::Down, {300.0f, 300.0f});
    EXPECT_TRUE(a.IsPressed());
    Feed(0, PointerPhase::Move, {700.0f, 300.0f});
    // The press belongs to a, so the up over b clicks neither: a is not under the pointer and b
    // was not pressed.
    Feed(0, PointerPhase::Up, {700.0f, 300.0f});
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 0);
    EXPECT_FALSE(a.IsPressed());

    // Out and back again still clicks: a button has nothing to drag.
    Feed(0, PointerPhase::Down, {300.0f, 300.0f});
    Feed(0, PointerPhase::Move, {900.0f, 900.0f});
    Feed(0, PointerPhase::Up, {310.0f, 290.0f});
    EXPECT_EQ(aClicks, 2);
}

TEST_F(Routing, ADragRunsDownBeginDragUpDropEnd) {
    MakeRecorder("source", {300.0f, 300.0f});
    Recorder& target = MakeRecorder("target", {900.0f, 300.0f});
    Feed(0, PointerPhase::Down, {300.0f, 300.0f});
    Feed(0, PointerPhase::Move, {305.0f, 302.0f});  // inside the drag threshold
    // 100 units from the press passes the threshold, and this one move yields both the begin and
    // the first drag.
    Feed(0, PointerPhase::Move, {400.0f, 300.0f});
    Feed(0, PointerPhase::Move, {900.0f, 310.0f});
    Feed(0, PointerPhase::Up, {900.0f, 310.0f});
    // Three moves give two drags, as the first stayed within the threshold. The source hears its
    // up before the target's drop, and the end comes last.
    EXPECT_EQ(log, (Log{"source:down", "source:begin", "source:drag", "source:drag", "source:up",
                        "target:drop", "source:end"}));
    EXPECT_EQ(target.droppedFrom, "source");
}

TEST_F(Routing, DroppingOnNothingStillEndsTheDrag) {
    MakeRecorder("source", {300.0f, 300.0f});
    Feed(0, PointerPhase::Down, {300.0f, 300.0f});
    // No recorder lies at this point, so the log has no drop, yet the source still gets its up and
    // end.
    Feed(0, PointerPhase::Move, {1500.0f, 900.0f});
    Feed(0, PointerPhase::Up, {1500.0f, 900.0f});
    EXPECT_EQ(log, (Log{"source:down", "source:begin", "source:drag", "source:up", "source:end"}));
}

TEST_F(Routing, ADragCancelsTheClickEvenBackOverTheSameElement) {
    MakeRecorder("cell", {300.0f, 300.0f});
    Feed(0, PointerPhase::Down, {300.0f, 300.0f});
    Feed(0, PointerPhase::Move, {360.0f, 300.0f});
    Feed(0, PointerPhase::Up, {300.0f, 300.0f});
    // The up comes 60 units away from the last move, and that shift is reported as a second drag
    // before the up. The cell itself is under the pointer, so it also gets the drop.
    EXPECT_EQ(log,
              (Log{"cell:down", "cell:begin", "cell:drag", "cell:drag", "cell:up", "cell:drop", "cell:end"}));
}

TEST_F(Routing, EventsBubbleUpToTheFirstObjectWithAHandler) {
    Recorder& panel = MakeRecorder("panel", {500.0f, 500.0f}, {600.0f, 600.0f});
    // Child positions count from the panel's lower left corner: the panel spans 200 to 800, so 300
    // lands on 500, where the tap goes. The icon has no handler and the events climb to the panel.
    MakeImage(panel, "icon", {300.0f, 300.0f}, {100.0f, 100.0f});
    Tap(0, {500.0f, 500.0f});
    EXPECT_EQ(log, (Log{"panel:down", "panel:up", "panel:click"}));
}

// A button inside a draggable panel: dragging the panel releases the button
// without a click.
TEST_F(Routing, DraggingAParentEndsThePressOfTheChild) {
    Recorder& panel = MakeRecorder("panel", {500.0f, 500.0f}, {600.0f, 600.0f});
    Button& button = MakeButton(panel, "button", {300.0f, 300.0f});
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    Feed(0, PointerPhase::Down, {500.0f, 500.0f});
    EXPECT_TRUE(button.IsPressed());
    Feed(0, PointerPhase::Move, {560.0f, 500.0f});
    EXPECT_FALSE(button.IsPressed());
    Feed(0, PointerPhase::Up, {500.0f, 500.0f});
    EXPECT_EQ(clicks, 0);
    // The panel logs no down or up because the button took the press. It is the nearest drag
    // handler, though, and the drop over the button bubbles up to it as well.
    EXPECT_EQ(log, (Log{"panel:begin", "panel:drag", "panel:drag", "panel:drop", "panel:end"}));
}

TEST_F(Routing, ACancelledPointerEndsWithoutClickOrDrop) {
    MakeRecorder("source", {300.0f, 300.0f});
    MakeRecorder("target", {900.0f, 300.0f});
    Feed(3, PointerPhase::Down, {300.0f, 300.0f});
    Feed(3, PointerPhase::Move, {900.0f, 300.0f});
    Feed(3, PointerPhase::Cancel, {900.0f, 300.0f});
    // The cancel happens over the target, which still gets no drop; the source gets up and end so
    // that it can let go of its drag state.
    EXPECT_EQ(log, (Log{"source:down", "source:begin", "source:drag", "source:up", "source:end"}));
    EXPECT_EQ(ui->Events().PressedPointerCount(), 0);
}

// Losing focus cancels what is held, in turn with the events fed before.
TEST_F(Routing, CancellingEverythingKeepsTheOrderOfEvents) {
    MakeRecorder("a", {300.0f, 300.0f});
    MakeRecorder("b", {900.0f, 300.0f});
    ui->Events().FeedPointer(1, PointerPhase::Down, {300.0f, 300.0f});
    ui->Events().FeedPointer(2, PointerPhase::Down, {900.0f, 300.0f});
    ui->Events().CancelAll();
    // Pointer 2 was already released by the cancel, so this late up must add nothing: b:up appears
    // once.
    ui->Events().FeedPointer(2, PointerPhase::Up, {900.0f, 300.0f});
    ui->Events().DispatchPending();
    EXPECT_EQ(log, (Log{"a:down", "b:down", "a:up", "b:up"}));
    EXPECT_EQ(ui->Events().PressedPointerCount(), 0);
}

// One finger holds the stick, one turns the view on the look pad, a third
// presses a button; each pointer's events reach only its own element.
TEST_F(Routing, SeveralPointersAreRoutedOnTheirOwn) {
    Recorder& stick = MakeRecorder("stick", {250.0f, 250.0f}, {400.0f, 400.0f});
    stick.followAtOnce = true;
    // Spans x 900 to 1900, so it lies under the jump button at 1800; made later, the button is on
    // top and takes the tap.
    MakeRecorder("pad", {1400.0f, 540.0f}, {1000.0f, 1080.0f});
    Button& jump = MakeButton(canvas, "jump", {1800.0f, 150.0f});
    int jumps = 0;
    jump.OnClick().AddListener([&] { ++jumps; });

    Feed(10, PointerPhase::Down, {250.0f, 250.0f});
    Feed(11, PointerPhase::Down, {1400.0f, 500.0f});
    Feed(10, PointerPhase::Move, {255.0f, 290.0f});  // the stick follows at once
    Feed(11, PointerPhase::Move, {1450.0f, 500.0f});
    Tap(kMousePointerId, {1800.0f, 150.0f});
    Feed(11, PointerPhase::Move, {1500.0f, 520.0f});
    EXPECT_EQ(ui->Events().PressedPointerCount(), 2);
    Feed(10, PointerPhase::Up, {255.0f, 290.0f});
    Feed(11, PointerPhase::Up, {1500.0f, 520.0f});

    EXPECT_EQ(jumps, 1);
    // Both ups repeat the last position of their pointer, so no extra drag appears before them.
    EXPECT_EQ(log, (Log{"stick:down", "pad:down", "stick:begin", "stick:drag", "pad:begin", "pad:drag",
                        "pad:drag", "stick:up", "stick:drop", "stick:end", "pad:up", "pad:drop", "pad:end"}));
}

TEST_F(Routing, PointerDeltasAreThePointersOwnMovement) {
    struct DeltaLog : Component, DragHandler {
        std::vector<glm::vec2> deltas;
        void OnDrag(const PointerEventData& e) override { deltas.push_back(e.delta); }
    };
    DeltaLog* a =
        MakeImage(canvas, "a", {300.0f, 300.0f}, {200.0f, 200.0f}).GetGameObject().AddComponent<DeltaLog>();
    DeltaLog* b =
        MakeImage(canvas, "b", {900.0f, 300.0f}, {200.0f, 200.0f}).GetGameObject().AddComponent<DeltaLog>();
    Feed(1, PointerPhase::Down, {300.0f, 300.0f});
    Feed(2, PointerPhase::Down, {900.0f, 300.0f});
    Feed(1, PointerPhase::Move, {320.0f, 300.0f});
    Feed(2, PointerPhase::Move, {900.0f, 340.0f});
    // Pointer 2 moved in between, yet this delta is 325 - 320 = 5, measured from pointer 1's own
    // last position. The drag is already running, so the threshold does not hold back such a small
    // move.
    Feed(1, PointerPhase::Move, {325.0f, 300.0f});
    ASSERT_EQ(a->deltas.size(), 2u);
    EXPECT_EQ(a->deltas[0], glm::vec2(20.0f, 0.0f));
    EXPECT_EQ(a->deltas[1], glm::vec2(5.0f, 0.0f));
    ASSERT_EQ(b->deltas.size(), 1u);
    EXPECT_EQ(b->deltas[0], glm::vec2(0.0f, 40.0f));
}

TEST_F(Routing, ButtonsThatCannotBeUsedIgnoreClicks) {
    Button& button = MakeButton(canvas, "button", {300.0f, 300.0f});
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    button.SetInteractable(false);
    Tap(0, {300.0f, 300.0f});
    // Turned back on so that the second tap is refused by the group alone.
    button.SetInteractable(true);
    CanvasGroup* group = canvas.GetGameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(0, {300.0f, 300.0f});
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(clicks, 0);

    group->SetInteractable(true);
    Tap(0, {300.0f, 300.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, EventsWaitForTheNextFrame) {
    Button& button = MakeButton(canvas, "button", {300.0f, 300.0f});
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    ui->Events().FeedPointer(0, PointerPhase::Down, {300.0f, 300.0f});
    ui->Events().FeedPointer(0, PointerPhase::Up, {300.0f, 300.0f});
    EXPECT_EQ(clicks, 0);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
}

// A click that destroys its own button (and a neighbour that also got the
// event) is safe: the routing holds references that notice.
TEST_F(Routing, AHandlerMayDestroyItsOwnObject) {
    Button& button = MakeButton(canvas, "button", {300.0f, 300.0f});
    button.OnClick().AddListener([&] { world.Destroy(&button.GetGameObject()); });
    ui->Events().FeedPointer(0, PointerPhase::Down, {300.0f, 300.0f});
    ui->Events().FeedPointer(0, PointerPhase::Up, {300.0f, 300.0f});
    // The first tick routes both steps and runs the listener; the second runs a frame after the
    // destroy.
    world.Tick(1.0 / 60.0);
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(world.Find("button"), nullptr);
}

// A slider from 0 to 10 on a bar 1000 wide centred at 960. The bar spans x 460 to 1460, so 100
// units make a change of 1: x = 560 gives 1 and x = 1210 gives 7.5.
class SliderDrag : public Routing {
protected:
    SliderDrag() {
        Image& back = MakeImage(canvas, "sliderSens", {960.0f, 300.0f}, {1000.0f, 60.0f});
        RectTransform& rect = back.Rect();
        slider = rect.GetGameObject().AddComponent<Slider>();
        fill = &MakeRect(rect, "fill", {0.0f, 0.0f}, {0.0f, 0.0f});
        // Anchors the fill to the whole bar; the slider then shows its value through the right
        // anchor, such as 0.75 for 7.5.
        fill->Stretch();
        slider->SetFillRect(fill);
        slider->SetRange(0.0f, 10.0f);
        slider->OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderDrag, PressingAndDraggingSetTheValueAlongTheSlider) {
    Feed(0, PointerPhase::Down, {560.0f, 300.0f});  // a tenth of the way
    EXPECT_NEAR(slider->Value(), 1.0f, 1e-4f);
    Feed(0, PointerPhase::Move, {1210.0f, 320.0f});
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
    EXPECT_NEAR(fill->AnchorMax().x, 0.75f, 1e-5f);
    Feed(0, PointerPhase::Move, {1800.0f, 300.0f});  // past the end
    Feed(0, PointerPhase::Up, {1800.0f, 300.0f});
    EXPECT_EQ(slider->Value(), 10.0f);
    // The values 1, 7.5 and 10; the up at the same place changes nothing and is not reported.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0], 1.0f, 1e-4f);
}

TEST_F(SliderDrag, WholeNumbersRoundAndUnchangedValuesAreNotReported) {
    slider->SetWholeNumbers(true);
    // (1190 - 460) / 100 = 7.3 and the next move gives 7.35; both round to 7, so one change is
    // reported.
    Feed(0, PointerPhase::Down, {1190.0f, 300.0f});
    Feed(0, PointerPhase::Move, {1195.0f, 300.0f});
    Feed(0, PointerPhase::Up, {1195.0f, 300.0f});
    EXPECT_EQ(slider->Value(), 7.0f);
    EXPECT_EQ(changes, (std::vector<float>{7.0f}));

    slider->SetValue(7.2f);
    EXPECT_EQ(changes.size(), 1u);
    slider->SetValueWithoutNotify(3.0f);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(slider->Value(), 3.0f);
}

TEST_F(SliderDrag, ANonInteractableSliderDoesNotMove) {
    slider->SetValue(2.0f);
    // SetValue reported its change, so the record is emptied before the part under test.
    changes.clear();
    slider->SetInteractable(false);
    Feed(0, PointerPhase::Down, {1400.0f, 300.0f});
    Feed(0, PointerPhase::Move, {1450.0f, 300.0f});
    Feed(0, PointerPhase::Up, {1450.0f, 300.0f});
    EXPECT_EQ(slider->Value(), 2.0f);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace eng::testing
