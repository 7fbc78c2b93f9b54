/*
 * Checks the vertices the UI renderer produces from a scene of canvases, images, labels and
 * buttons. Tests change components, rebuild the frame and read the batch, where each quad takes
 * four consecutive vertices in drawing order. Positions, pages and colours are then compared with
 * values worked out by hand.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

class Batching : public UITest {
protected:
    Batching() : canvas(MakeCanvas()) {}

    const UIBatch& Build() {
        ui->BuildFrame();
        return ui->Renderer().Batch();
    }
    // The colour of the first vertex of the n-th quad.
    glm::vec4 QuadColor(size_t quad) { return Build().Vertices()[quad * 4].color; }

    Canvas& canvas;
};

TEST_F(Batching, ImagesAndGlyphsGoIntoOneBatchInDrawingOrder) {
    MakeImage(canvas, "back", {500.0f, 500.0f}, {400.0f, 400.0f});
    RectTransform& labelRect = MakeRect(canvas, "lvlTxt", {500.0f, 500.0f}, {400.0f, 100.0f});
    labelRect.GetGameObject().AddComponent<Text>()->SetText("12");
    MakeImage(canvas, "front", {500.0f, 500.0f}, {100.0f, 100.0f});

    const UIBatch& b = Build();
    EXPECT_EQ(ui->Renderer().GraphicCount(), 3);
    // The label is one graphic but gives a quad per glyph, so three graphics make four quads,
    // starting at vertices 0, 4, 8 and 12.
    ASSERT_EQ(b.Vertices().size(), 4u * 4u);  // two images and two glyphs
    EXPECT_EQ(b.Vertices()[0].page, static_cast<float>(UIPage::Icons));
    EXPECT_EQ(b.Vertices()[4].page, static_cast<float>(UIPage::Glyphs));
    EXPECT_EQ(b.Vertices()[8].page, static_cast<float>(UIPage::Glyphs));
    EXPECT_EQ(b.Vertices()[12].page, static_cast<float>(UIPage::Icons));
}

TEST_F(Batching, VerticesAreScreenPixels) {
    Screen::SetSize(960, 540);
    MakeImage(canvas, "icon", {100.0f, 100.0f}, {100.0f, 100.0f});
    const UIBatch& b = Build();
    // The canvas scale is 960 / 1920 = 0.5. The image spans 50 to 150 canvas units on both axes,
    // which becomes 25 to 75 pixels.
    EXPECT_EQ(b.Vertices()[0].position, glm::vec2(25.0f, 25.0f));
    EXPECT_EQ(b.Vertices()[2].position, glm::vec2(75.0f, 75.0f));
}

TEST_F(Batching, GroupsFadeTheirSubtreeAndInvisibleThingsAreLeftOut) {
    Image& panel = MakeImage(canvas, "panel", {500.0f, 500.0f}, {400.0f, 400.0f});
    panel.SetColor({1.0f, 0.5f, 0.5f, 0.8f});
    MakeImage(panel, "cell", {100.0f, 100.0f}, {50.0f, 50.0f});
    CanvasGroup* group = panel.GetGameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // The group's alpha multiplies the panel's own: 0.8 * 0.5 = 0.4. The cell gets only the
    // group's 0.5, not the panel's colour or alpha.
    EXPECT_EQ(QuadColor(0), glm::vec4(1.0f, 0.5f, 0.5f, 0.4f));
    EXPECT_EQ(QuadColor(1), glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));

    group->SetAlpha(0.0f);
    EXPECT_TRUE(Build().Empty());
    group->SetAlpha(1.0f);
    // An image's own alpha hides just its quad, so the cell's four vertices remain; the group at
    // zero removed both.
    panel.SetAlpha(0.0f);
    EXPECT_EQ(Build().Vertices().size(), 4u);
    panel.GetGameObject().SetActive(false);
    EXPECT_TRUE(Build().Empty());
}

TEST_F(Batching, ButtonsTintTheirGraphicByState) {
    Button& button = MakeButton(canvas, "btnCraft", {300.0f, 300.0f});
    const ColorBlock colors;
    EXPECT_EQ(QuadColor(0), colors.normal);
    Feed(0, PointerPhase::Down, {300.0f, 300.0f});
    EXPECT_EQ(QuadColor(0), colors.pressed);
    Feed(0, PointerPhase::Up, {300.0f, 300.0f});
    button.SetInteractable(false);
    EXPECT_EQ(QuadColor(0), colors.disabled);
    button.SetInteractable(true);
    // The button's own flag is true again here, so the disabled tint comes from the group on its
    // parent canvas.
    canvas.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(QuadColor(0), colors.disabled);
}

TEST_F(Batching, ACanvasDisabledOrGoneDrawsNothing) {
    MakeImage(canvas, "icon", {100.0f, 100.0f}, {100.0f, 100.0f});
    canvas.SetEnabled(false);
    EXPECT_TRUE(Build().Empty());
    canvas.SetEnabled(true);
    EXPECT_FALSE(Build().Empty());
    // Destroys the component the fixture's reference points to, so nothing after this may use
    // `canvas`.
    world.DestroyImmediate(&canvas.GetGameObject());
    EXPECT_TRUE(Build().Empty());
}

TEST_F(Batching, RichTextColoursTheirGlyphsUnderTheLabelsAlpha) {
    RectTransform& rect = MakeRect(canvas, "txtCount", {500.0f, 500.0f}, {400.0f, 100.0f});
    Text* text = rect.GetGameObject().AddComponent<Text>();
    text->SetText("<color=#FF0000>2</color>/3");
    text->SetColor({0.0f, 0.0f, 1.0f, 0.5f});
    // The tags produce no quads; only "2", "/" and "3" do.
    ASSERT_EQ(Build().Vertices().size(), 3u * 4u);
    // The tag replaces red, green and blue, while alpha still comes from the label's 0.5.
    EXPECT_EQ(QuadColor(0), glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(QuadColor(1), glm::vec4(0.0f, 0.0f, 1.0f, 0.5f));
}

}  // namespace
}  // namespace eng::testing
