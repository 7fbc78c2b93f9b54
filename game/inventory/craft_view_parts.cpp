/*
 * Builds in code the widgets that the recipe screens share. BuildScreenRoot comes first, as it
 * defines the sprites and the cell template that the later parts refer to by name;
 * BuildFramedPanel then adds the panel and title bar, and BuildCellGrid and BuildRecipeDetail fill
 * the panel. The builders return references to the widgets they made, and TakeRecipeDetail copies
 * the common ones into the screen's fields. Positions are measured from anchors on the parent's
 * edges, so a negative y from a top anchor goes down.
 */
#include "game/inventory/craft_view_parts.h"

#include "engine/core/object.h"

#include "engine/core/object_template.h"
#include "engine/ui/icon_painter.h"
#include "engine/ui/sprite_atlas.h"
#include "game/inventory/cell_craft.h"
#include "game/inventory/cell_grid.h"
#include "game/inventory/inventory_sprites.h"

namespace Tarnwick::craft_view {

namespace {

// Painted pure white over the unit square so that the colour given to Maker::Paint comes through
// unchanged as the tint.
void Rounded(eng::IconPainter& p) {
    p.Box({0.0f, 0.0f}, {1.0f, 1.0f}, vec4(1.0f), 0.16f);
}

void Plate(eng::IconPainter& p) {
    p.Box({0.0f, 0.0f}, {1.0f, 1.0f}, vec4(1.0f), 0.03f);
}

eng::GameObject* BuildCraftCell(eng::World& world, eng::Transform* parent) {
    Maker make(world);
    eng::GameObject* go = world.CreateObject(kCraftCellTemplate, parent);
    eng::RectTransform* rect = go->AddComponent<eng::RectTransform>();
    rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kCell);
    // The background is the cell's only touchable image, so the button on the same object gets the
    // taps; the icon and outline above it let them through.
    make.Paint(*rect, kIconBack, kRounded, true);
    CellCraft* cell = go->AddComponent<CellCraft>();
    cell->button = go->AddComponent<eng::Button>();
    eng::RectTransform& icon = make.Rect(go->GetTransform(), "Icon");
    // An inset of 14 on each side leaves 90 of the cell's 118 units for the icon.
    icon.Stretch(vec2(14.0f), vec2(14.0f));
    cell->iconImg = &make.Icon(icon);
    eng::RectTransform& frame = make.Rect(go->GetTransform(), "Outline");
    frame.Stretch();
    cell->outlineClr = &make.Paint(frame, kWhite, inventory_sprites::kCellFrame);
    cell->outlineObject = &frame.GetGameObject();
    // The outline starts hidden, and the cell keeps both its object and its image so it can be
    // shown and coloured later.
    frame.GetGameObject().SetActive(false);
    return go;
}

}  // namespace

// BuildScreenRoot calls this for each screen it builds, so defining and registering the same names
// again has to stay harmless.
void RegisterParts() {
    eng::SpriteAtlas::Shared().Define(kRounded, Rounded);
    eng::SpriteAtlas::Shared().Define(kPlate, Plate);
    eng::TemplateRegistry::Register(kCraftCellTemplate, BuildCraftCell);
}

SlotRecipe& BuildRecipeRow(Maker& make, eng::Transform& parent, int index, float y) {
    eng::RectTransform& row = make.Placed(parent, "slotRecipe" + std::to_string(index), {0.0f, 1.0f},
                                          {0.0f, 1.0f}, {32.0f, y}, {0.0f, 64.0f});
    // The zero width passed to Placed is only a start: with the anchors on both sides, the width
    // becomes the parent's minus 64. In the 700 wide detail panel that is 636, starting at 32 and
    // leaving 32 on the right.
    row.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    row.SetSizeDelta({-64.0f, 64.0f});
    make.Paint(row, kRowColor, kRounded);
    SlotRecipe* slot = row.GetGameObject().AddComponent<SlotRecipe>();
    eng::Transform& t = row.GetTransform();
    eng::RectTransform& iconBack = make.Placed(t, "IconBack", {0.0f, 0.5f}, {0.0f, 0.5f}, {6.0f, 0.0f}, vec2(54.0f));
    make.Paint(iconBack, kIconBack, kRounded);
    eng::RectTransform& icon = make.Rect(iconBack.GetTransform(), "Icon");
    icon.Stretch(vec2(6.0f), vec2(6.0f));
    slot->icon = &make.Icon(icon);
    slot->txtName = &make.Label(make.Placed(t, "Name", {0.0f, 0.5f}, {0.0f, 0.5f}, {86.0f, 0.0f}, {360.0f, 60.0f}),
                                32.0f, eng::TextAnchor::MiddleLeft, kSoft);
    eng::Text& count = make.Label(make.Placed(t, "Count", {1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f},
                                              {180.0f, 60.0f}),
                                  36.0f, eng::TextAnchor::MiddleRight, kWhite);
    // Rich text lets the count carry markup, which is why the state dump reads it with PlainText.
    count.SetRichText(true);
    slot->txtCount = &count;
    row.GetGameObject().SetActive(false);
    return *slot;
}


// Two full-size layers share the panel: "imgMain" for no choice and "imgresMain" for the chosen
// item. Both are left active here, so the screen has to show one and hide the other. The progress
// bar lies in the item layer and goes with it, while the action button hangs on the panel itself
// and stays in either state.
RecipeDetail BuildRecipeDetail(Maker& make, eng::Transform& panel, const char* actionName, const char* actionText,
                               const char* emptyPicture, const char* emptyHint) {
    eng::RectTransform& detail = make.Rect(panel, "Detail");
    detail.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    detail.SetPivot({1.0f, 0.5f});
    // The height is the big panel's minus the title bar and two gaps of 24. Moving the centre down
    // by half the title bar puts one gap under the bar and the other at the bottom: in a panel
    // 1008 high, the detail is 864 high.
    detail.SetSizeDelta({kDetailWidth, -kHeader - 48.0f});
    detail.SetAnchoredPosition({-24.0f, -kHeader * 0.5f});
    make.Paint(detail, kDetailColor, kPlate);
    eng::Transform& d = detail.GetTransform();

    // Nothing chosen yet.
    eng::RectTransform& empty = make.Rect(d, "imgMain");
    empty.Stretch();
    make.Icon(make.Placed(empty.GetTransform(), "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, vec2(220.0f)))
        .SetSprite(emptyPicture);
    // The picture's lower edge is 30 below the middle (80 up, half of 220 down), so the hint's top
    // at 60 below leaves a gap of 30.
    eng::Text& hint = make.Label(make.Placed(empty.GetTransform(), "Hint", {0.5f, 0.5f}, {0.5f, 1.0f},
                                             {0.0f, -60.0f}, {kDetailWidth - 120.0f, 120.0f}),
                                 34.0f, eng::TextAnchor::UpperCenter, kSoft, emptyHint);
    hint.SetWrap(true);

    // The chosen item.
    eng::RectTransform& result = make.Rect(d, "imgresMain");
    result.Stretch();
    eng::Transform& r = result.GetTransform();
    eng::RectTransform& iconBack =
        make.Placed(r, "ResultBack", {0.0f, 1.0f}, {0.0f, 1.0f}, {32.0f, -28.0f}, vec2(160.0f));
    make.Paint(iconBack, kIconBack, kRounded);
    eng::RectTransform& icon = make.Rect(iconBack.GetTransform(), "resultImg");
    icon.Stretch(vec2(18.0f), vec2(18.0f));
    eng::Image& resultImg = make.Icon(icon);
    // The icon ends at 32 + 160 = 192, so texts at 216 start 24 to its right. The name covers 30
    // to 94 below the top and the description 96 to 196, just above the "YOU NEED" line at 202.
    eng::Text& resultName = make.Label(make.Placed(r, "resultName", {0.0f, 1.0f}, {0.0f, 1.0f}, {216.0f, -30.0f},
                                                {kDetailWidth - 250.0f, 64.0f}),
                                    46.0f, eng::TextAnchor::MiddleLeft, kWhite);
    eng::Text& descr = make.Label(make.Placed(r, "resultDescr", {0.0f, 1.0f}, {0.0f, 1.0f}, {216.0f, -96.0f},
                                              {kDetailWidth - 250.0f, 100.0f}),
                                  28.0f, eng::TextAnchor::UpperLeft, kSoft);
    descr.SetWrap(true);
    // The ingredients, hidden as one while a station works.
    eng::RectTransform& recipe = make.Rect(r, "recipeParent");
    recipe.Stretch();
    eng::Transform& rows = recipe.GetTransform();
    make.Label(make.Placed(rows, "Needs", {0.0f, 1.0f}, {0.0f, 1.0f}, {36.0f, -202.0f}, {400.0f, 40.0f}), 28.0f,
               eng::TextAnchor::MiddleLeft, kFillColor, "YOU NEED");
    RecipeSlots slots;
    // Each row is 64 high with a gap of 10, so the tops are at 248, 322, 396 and so on. At the
    // reference height the progress bar's top is 864 - 168 = 696 below the panel's top: six rows
    // end at 682 and fit, a seventh would run into the bar.
    for (int i = 0; i < kRecipeRows; ++i)
        slots[static_cast<size_t>(i)] = &BuildRecipeRow(make, rows, i, -248.0f - 74.0f * i);

    // Progress under the rows, the craft button at the bottom.
    eng::RectTransform& fillBack =
        make.Placed(r, "fillBack", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 150.0f}, {kDetailWidth - 64.0f, 18.0f});
    make.Paint(fillBack, kFillBack, kRounded);
    eng::RectTransform& fill = make.Rect(fillBack.GetTransform(), "fillCraft");
    fill.Stretch(vec2(3.0f), vec2(3.0f));
    eng::Image& fillImage = make.Paint(fill, kFillColor);
    // A filled image keeps its rectangle and shows only a share of it from the left, so progress
    // needs just the fill amount: 0.25 shows the left quarter.
    fillImage.SetType(eng::ImageType::Filled);
    fillImage.SetFillMethod(eng::FillMethod::Horizontal);
    fillImage.SetFillOrigin(eng::FillOrigin::Left);
    fillImage.SetFillAmount(0.0f);

    eng::RectTransform& craft =
        make.Placed(d, actionName, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 28.0f}, {kDetailWidth - 64.0f, 100.0f});
    eng::Button& action = make.Button(craft, kCraftColor);
    eng::RectTransform& label = make.Rect(craft.GetTransform(), "Label");
    label.Stretch();
    eng::Text& actionLabel = make.Label(label, 48.0f, eng::TextAnchor::MiddleCenter, kWhite, actionText);
    // The values follow the order of RecipeDetail's fields. Several neighbours have the same type,
    // such as resultName and resultDescr, so a swap would compile and quietly connect the wrong
    // widgets.
    return {detail.GetGameObject(), empty.GetGameObject(), result.GetGameObject(), resultImg, resultName, descr,
            recipe.GetGameObject(), slots, fillBack.GetGameObject(), fillImage, action, actionLabel};
}

FramedPanel BuildFramedPanel(Maker& make, eng::Transform& root, const char* title, const char* icon,
                             const char* closeName) {
    eng::RectTransform& panel = make.Rect(root, "Panel");
    panel.Stretch(vec2(kMargin), vec2(kMargin));
    make.Paint(panel, kPanelColor, kPlate);
    eng::Transform& p = panel.GetTransform();

    eng::RectTransform& header = make.Rect(p, "Header");
    header.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    header.SetPivot({0.5f, 1.0f});
    header.SetSizeDelta({0.0f, kHeader});
    header.SetAnchoredPosition({0.0f, 0.0f});
    make.Paint(header, kHeaderColor, kPlate);
    eng::Image& picture =
        make.Icon(make.Placed(header.GetTransform(), "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {28.0f, 0.0f}, vec2(64.0f)));
    picture.SetSprite(icon);
    eng::Text& label = make.Label(make.Placed(header.GetTransform(), "Title", {0.0f, 0.5f}, {0.0f, 0.5f},
                                              {108.0f, 0.0f}, {600.0f, kHeader}),
                                  48.0f, eng::TextAnchor::MiddleLeft, kWhite, title);
    // A square of 96 - 16 = 80, centred in the title bar with 8 above and below.
    eng::RectTransform& close = make.Placed(header.GetTransform(), closeName, {1.0f, 0.5f}, {1.0f, 0.5f},
                                            {-14.0f, 0.0f}, vec2(kHeader - 16.0f));
    eng::Button& button = make.Button(close, kCloseColor);
    eng::RectTransform& cross = make.Rect(close.GetTransform(), "Label");
    cross.Stretch();
    // Label turns its own touches off, so a tap on the X reaches the button's image behind it.
    make.Label(cross, 50.0f, eng::TextAnchor::MiddleCenter, kWhite, "X");
    return {p, picture, label, button};
}

// The fields of `d` are references, so these are the addresses of the widgets and stay good after
// `d` is gone. The action's label, recipeParent and fillBack are not passed on; a screen that
// needs them takes them itself, as BuildDetail does with the label.
void TakeRecipeDetail(RecipeScreen& screen, const RecipeDetail& d) {
    screen.imgMain = &d.imgMain;
    screen.imgresMain = &d.imgresMain;
    screen.resultImg = &d.resultImg;
    screen.resultName = &d.resultName;
    screen.resultDescr = &d.resultDescr;
    screen.slotsRecipe = d.slotsRecipe;
    screen.fillCraft = &d.fillCraft;
    screen.btnCraft = &d.action;
}

eng::RectTransform& BuildScreenRoot(Maker& make, eng::Transform& uiRoot, const char* name) {
    inventory_sprites::DefineInventorySprites();
    RegisterParts();
    eng::RectTransform& root = make.Rect(uiRoot, name);
    root.Stretch();
    // No sprite is given, so the backdrop is a plain tint over the whole screen.
    make.Paint(root, kBackdrop, nullptr, true);
    return root;
}

eng::GameObject& BuildCellGrid(Maker& make, eng::Transform& panel, vec2 topLeft, int rows) {
    // Six cells and five gaps make 6 * 118 + 5 * 14 = 778 wide. The height counts a gap after
    // every row, the last included: five rows give 5 * 132 = 660. `rows` sets only this rectangle;
    // the grid component is told just the columns.
    eng::RectTransform& grid = make.Placed(panel, "Cells", {0.0f, 1.0f}, {0.0f, 1.0f}, topLeft,
                                           {kListColumns * kCell.x + (kListColumns - 1) * kListGap.x,
                                            static_cast<float>(rows) * (kCell.y + kListGap.y)});
    CellGrid* cells = grid.GetGameObject().AddComponent<CellGrid>();
    cells->columns = kListColumns;
    // The cell template is placed at the same kCell size, so the grid's steps match the cells.
    cells->cellSize = kCell;
    cells->spacing = kListGap;
    return grid.GetGameObject();
}

}  // namespace Tarnwick::craft_view
