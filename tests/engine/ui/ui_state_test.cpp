/*
 * Checks the JSON that DescribeUI makes from a world, where entries are grouped by kind and keyed
 * by object name. One canvas holds an example of each kind, and the description is read straight
 * from the components without building a frame first.
 */
#include "engine/ui/ui_state.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

TEST_F(UITest, TheStateDescribesElementsByName) {
    Canvas& canvas = MakeCanvas();
    Button& inventory = MakeButton(canvas, "btnInventory", {300.0f, 300.0f});
    Button& hidden = MakeButton(canvas, "btnChest", {900.0f, 300.0f});
    // Zero group alpha makes the button report as not shown, and the group gets its own entry
    // under the same object name.
    hidden.GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    Image& hp = MakeImage(canvas, "hpSlider", {900.0f, 900.0f}, {400.0f, 40.0f});
    hp.SetType(ImageType::Filled);
    hp.SetFillAmount(0.25f);
    hp.SetSprite("bar");
    MakeRect(canvas, "hpPercent", {1300.0f, 900.0f}, {200.0f, 40.0f})
        .GetGameObject()
        .AddComponent<Text>()
        ->SetText("25%");
    Image& sliderBack = MakeImage(canvas, "sliderSens", {900.0f, 600.0f}, {400.0f, 40.0f});
    sliderBack.GetGameObject().AddComponent<Slider>()->SetValue(0.5f);
    // Another label of the same name later in the world does not replace the first.
    MakeRect(canvas, "hpPercent", {1300.0f, 800.0f}, {200.0f, 40.0f})
        .GetGameObject()
        .AddComponent<Text>()
        ->SetText("other");
    // Turning interaction off leaves the button shown but no longer pressable.
    inventory.SetInteractable(false);

    const nlohmann::json ui = DescribeUI(world);
    EXPECT_EQ(ui["scaleFactor"], 1.0f);
    EXPECT_EQ(ui["buttons"]["btnInventory"]["shown"], true);
    EXPECT_EQ(ui["buttons"]["btnInventory"]["interactable"], false);
    EXPECT_EQ(ui["buttons"]["btnInventory"]["pressable"], false);
    EXPECT_EQ(ui["buttons"]["btnChest"]["shown"], false);
    // 0.25 and 0.5 are exact in binary, so these fractions can be compared without a tolerance.
    EXPECT_EQ(ui["images"]["hpSlider"]["fill"], 0.25f);
    EXPECT_EQ(ui["images"]["hpSlider"]["sprite"], "bar");
    EXPECT_EQ(ui["texts"]["hpPercent"], "25%");
    EXPECT_EQ(ui["groups"]["btnChest"], 0.0f);
    EXPECT_EQ(ui["sliders"]["sliderSens"], 0.5f);
}

}  // namespace
}  // namespace eng::testing
