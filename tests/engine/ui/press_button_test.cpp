/*
 * Checks pressing a button by name, which yields an empty string when the press is accepted and
 * otherwise a sentence with the button's name and the reason. Press asks for the press and then
 * runs one frame, as an accepted press reaches the listeners in that frame. The fixture counts the
 * clicks on its own button. The parameterised refusals change the scene in one way each and expect
 * the exact reason and no click.
 */
#include <functional>
#include <string>

#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

// Public, so the refusal cases below can set the scene up.
class PressButton : public UITest {
public:
    PressButton() : canvas(MakeCanvas()), button(MakeButton(canvas, "btnInventory", {300.0f, 300.0f})) {
        button.OnClick().AddListener([this] { ++clicks; });
    }

    // A picture over the button.
    void Cover(const std::string& name) { MakeImage(canvas, name, {300.0f, 300.0f}, {500.0f, 500.0f}); }

    // The answer is taken before the tick, so it reflects the scene as it stood at the call. The
    // tick runs after a refusal too, so a click that came anyway would be counted.
    std::string Press(const std::string& name = "btnInventory") {
        std::string result = ui->Events().PressButton(name);
        world.Tick(1.0 / 60.0);
        return result;
    }

    // Declared before button, whose initialiser already uses it.
    Canvas& canvas;
    Button& button;
    int clicks = 0;
};

TEST_F(PressButton, PressesThroughTheNormalRouting) {
    EXPECT_EQ(Press(), "");
    EXPECT_EQ(clicks, 1);
    // A label or icon on the button does not count as covering it.
    MakeImage(button, "icon", {100.0f, 50.0f}, {80.0f, 80.0f});
    EXPECT_EQ(Press(), "");
    EXPECT_EQ(clicks, 2);
}

TEST_F(PressButton, PrefersTheActiveButtonOfTwoWithTheSameName) {
    Button& other = MakeButton(canvas, "btnTake", {900.0f, 300.0f});
    Button& twin = MakeButton(canvas, "btnTake", {1300.0f, 300.0f});
    // The inactive one was made first, so taking the first match by name would pick the wrong
    // button.
    other.GetGameObject().SetActive(false);
    int twinClicks = 0;
    twin.OnClick().AddListener([&] { ++twinClicks; });
    EXPECT_EQ(ui->Events().FindButton("btnTake"), &twin);
    EXPECT_EQ(Press("btnTake"), "");
    EXPECT_EQ(twinClicks, 1);
}

// Hears its button from Start on, as a screen that binds its buttons there.
class ClickCounter : public Component {
public:
    // Must be set before Start runs, which uses it unchecked.
    Button* button = nullptr;
    int clicks = 0;
    void Start() override {
        button->OnClick().AddListener([this] { ++clicks; });
    }
};

TEST_F(PressButton, APanelShownBetweenFramesHearsAPressOnTheNextFrame) {
    Canvas& panel = MakeCanvas("Panel");
    panel.GetGameObject().SetActive(false);
    Button& ok = MakeButton(panel, "btnOk", {1300.0f, 300.0f});
    ClickCounter* counter = panel.GetGameObject().AddComponent<ClickCounter>();
    counter->button = &ok;
    // A frame with the panel inactive, which leaves its counter without a Start.
    world.Tick(1.0 / 60.0);

    // Shown, then pressed before its Start has run: the press waits for the
    // frame, and the frame starts the panel before the press is handled.
    panel.GetGameObject().SetActive(true);
    EXPECT_EQ(Press("btnOk"), "");
    EXPECT_EQ(counter->clicks, 1);
}

// One refusal case: what names it in test output, setUp spoils the ready scene, and reason is the
// whole text expected back.
struct Refusal {
    const char* what;
    std::function<void(PressButton&)> setUp;
    const char* reason;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name
// instead of its raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.what;
}

class PressButtonRefuses : public PressButton, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PressButtonRefuses, WithTheButtonsNameAndTheReason) {
    // No frame runs between the change and the press, so the refusal must come from the current
    // state.
    GetParam().setUp(*this);
    EXPECT_EQ(Press(), GetParam().reason);
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressButtonRefuses,
    ::testing::Values(
        Refusal{"unknown", [](PressButton& t) { t.button.GetGameObject().SetName("btnOther"); },
                "no button named \"btnInventory\""},
        Refusal{"inactive", [](PressButton& t) { t.button.GetGameObject().SetActive(false); },
                "button \"btnInventory\" is inactive"},
        Refusal{"inactive parent", [](PressButton& t) { t.canvas.GetGameObject().SetActive(false); },
                "button \"btnInventory\" is inactive"},
        Refusal{"canvas disabled", [](PressButton& t) { t.canvas.SetEnabled(false); },
                "button \"btnInventory\" is not on a shown canvas"},
        Refusal{"hidden group",
                [](PressButton& t) { t.canvas.GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f); },
                "button \"btnInventory\" is hidden (its group's alpha is 0)"},
        Refusal{"not interactable", [](PressButton& t) { t.button.SetInteractable(false); },
                "button \"btnInventory\" is not interactable"},
        Refusal{"group not interactable",
                [](PressButton& t) {
                    // The button's own flag stays on, yet the reason is the same as when the
                    // button itself is switched off.
                    t.canvas.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
                },
                "button \"btnInventory\" is not interactable"},
        Refusal{"covered", [](PressButton& t) { t.Cover("panelBack"); },
                "button \"btnInventory\" is covered by \"panelBack\""},
        Refusal{"off screen",
                [](PressButton& t) {
                    t.button.GetComponent<RectTransform>()->SetAnchoredPosition({-500.0f, 300.0f});
                },
                "button \"btnInventory\" is off screen"},
        Refusal{"lets touches through",
                [](PressButton& t) { t.button.GetComponent<Image>()->SetRaycastTarget(false); },
                "button \"btnInventory\" does not take touches (nothing to hit at its centre)"}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so "inactive parent" becomes
        // inactive_parent.
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
}  // namespace eng::testing
