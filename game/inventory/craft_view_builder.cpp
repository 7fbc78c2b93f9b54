#include "game/inventory/craft_view_builder.h"

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object_template.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/inventory/cell_craft.h"
#include "game/inventory/cell_grid.h"
#include "game/inventory/inventory_sprites.h"
#include "game/inventory/screen_craft.h"

namespace Tarnwick {

namespace {

using glm::vec2;
using glm::vec4;

// Canvas units of the 1920x1080 reference; the panel stretches with the
// screen and everything in it is anchored to its edges, so a 20:9 phone gets
// a wider gap between the list and the recipe rather than smaller type.
constexpr float kMargin = 36.0f;
constexpr float kHeader = 96.0f;
constexpr float kTabWidth = 210.0f;
constexpr vec2 kTabSize{190.0f, 150.0f};
constexpr int kColumns = 6;
constexpr vec2 kCell{118.0f, 118.0f};
constexpr vec2 kGap{14.0f, 14.0f};
constexpr float kDetailWidth = 700.0f;

constexpr vec4 kBackdrop{0.0f, 0.03f, 0.06f, 0.6f};
constexpr vec4 kPanelColor{0.07f, 0.11f, 0.15f, 0.94f};
constexpr vec4 kHeaderColor{0.11f, 0.17f, 0.23f, 1.0f};
constexpr vec4 kDetailColor{0.1f, 0.15f, 0.2f, 1.0f};
constexpr vec4 kRowColor{0.05f, 0.08f, 0.11f, 0.9f};
constexpr vec4 kIconBack{0.18f, 0.26f, 0.33f, 1.0f};
constexpr vec4 kCraftColor{0.25f, 0.68f, 0.3f, 1.0f};
constexpr vec4 kCloseColor{0.72f, 0.2f, 0.17f, 1.0f};
constexpr vec4 kFillBack{0.0f, 0.0f, 0.0f, 0.5f};
constexpr vec4 kFillColor{0.98f, 0.74f, 0.22f, 1.0f};
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kSoft{0.78f, 0.85f, 0.9f, 1.0f};

constexpr const char* kRounded = "CraftRounded";  // a white rounded plate for buttons and rows, tinted per use
constexpr const char* kPlate = "CraftPlate";      // the same with small corners, for the big panels

struct Tab {
    const char* label;
    const char* icon;
};
constexpr Tab kTabs[] = {{"MATERIALS", "Rope"}, {"TOOLS", "Axe"}, {"BUILDING", "Wall"}};

void Rounded(eng::IconPainter& p) {
    p.Box({0.0f, 0.0f}, {1.0f, 1.0f}, vec4(1.0f), 0.16f);
}

void Plate(eng::IconPainter& p) {
    p.Box({0.0f, 0.0f}, {1.0f, 1.0f}, vec4(1.0f), 0.03f);
}

class Maker {
public:
    explicit Maker(eng::World& world) : m_World(world) {}

    eng::RectTransform& Rect(eng::Transform& parent, const std::string& name) {
        return *m_World.CreateObject(name, &parent)->AddComponent<eng::RectTransform>();
    }
    eng::RectTransform& Placed(eng::Transform& parent, const std::string& name, vec2 anchor, vec2 pivot,
                               vec2 position, vec2 size) {
        eng::RectTransform& r = Rect(parent, name);
        r.Place(anchor, pivot, position, size);
        return r;
    }
    eng::Image& Paint(eng::RectTransform& rect, vec4 color, const char* sprite = nullptr, bool touchable = false) {
        eng::Image* image = rect.GetGameObject().AddComponent<eng::Image>();
        image->SetColor(color);
        if (sprite) image->SetSprite(sprite);
        image->SetRaycastTarget(touchable);
        return *image;
    }
    eng::Image& Icon(eng::RectTransform& rect) {
        eng::Image& image = Paint(rect, kWhite);
        image.SetPreserveAspect(true);
        return image;
    }
    eng::Text& Label(eng::RectTransform& rect, float size, eng::TextAnchor anchor, vec4 color, const char* text = "") {
        eng::Text* label = rect.GetGameObject().AddComponent<eng::Text>();
        label->SetFontSize(size);
        label->SetAlignment(anchor);
        label->SetColor(color);
        label->SetText(text);
        label->SetRaycastTarget(false);
        return *label;
    }
    eng::Button& Button(eng::RectTransform& rect, vec4 color) {
        Paint(rect, color, kRounded, true);
        return *rect.GetGameObject().AddComponent<eng::Button>();
    }

private:
    eng::World& m_World;
};

eng::GameObject* BuildCraftCell(eng::World& world, eng::Transform* parent) {
    Maker make(world);
    eng::GameObject* go = world.CreateObject(kCraftCellTemplate, parent);
    eng::RectTransform* rect = go->AddComponent<eng::RectTransform>();
    rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kCell);
    make.Paint(*rect, kIconBack, kRounded, true);
    CellCraft* cell = go->AddComponent<CellCraft>();
    cell->button = go->AddComponent<eng::Button>();
    eng::RectTransform& icon = make.Rect(go->GetTransform(), "Icon");
    icon.Stretch(vec2(14.0f), vec2(14.0f));
    cell->iconImg = &make.Icon(icon);
    eng::RectTransform& frame = make.Rect(go->GetTransform(), "Outline");
    frame.Stretch();
    cell->outlineClr = &make.Paint(frame, kWhite, inventory_sprites::kCellFrame);
    cell->outlineObject = &frame.GetGameObject();
    frame.GetGameObject().SetActive(false);
    return go;
}

void BuildTabs(Maker& make, eng::Transform& panel, ScreenCraft& screen) {
    for (int i = 0; i < ScreenCraft::kTabCount; ++i) {
        const float y = -kHeader - 24.0f - static_cast<float>(i) * (kTabSize.y + 18.0f);
        eng::RectTransform& tab =
            make.Placed(panel, "btnTab" + std::to_string(i), {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, y}, kTabSize);
        screen.btnsPad.emplace_back(&make.Button(tab, kHeaderColor));
        eng::RectTransform& icon =
            make.Placed(tab.GetTransform(), "Icon", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, vec2(78.0f));
        make.Icon(icon).SetSprite(kTabs[i].icon);
        make.Label(make.Placed(tab.GetTransform(), "Label", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 10.0f},
                               {kTabSize.x, 44.0f}),
                   26.0f, eng::TextAnchor::MiddleCenter, kWhite, kTabs[i].label);
    }
}

SlotRecipe& BuildRecipeRow(Maker& make, eng::Transform& parent, int index, float y) {
    eng::RectTransform& row = make.Placed(parent, "slotRecipe" + std::to_string(index), {0.0f, 1.0f},
                                          {0.0f, 1.0f}, {32.0f, y}, {kDetailWidth - 64.0f, 64.0f});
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
    count.SetRichText(true);
    slot->txtCount = &count;
    row.GetGameObject().SetActive(false);
    return *slot;
}

void BuildDetail(Maker& make, eng::Transform& panel, ScreenCraft& screen) {
    eng::RectTransform& detail = make.Rect(panel, "Detail");
    detail.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    detail.SetPivot({1.0f, 0.5f});
    detail.SetSizeDelta({kDetailWidth, -kHeader - 48.0f});
    detail.SetAnchoredPosition({-24.0f, -kHeader * 0.5f});
    make.Paint(detail, kDetailColor, kPlate);
    eng::Transform& d = detail.GetTransform();

    // Nothing chosen yet.
    eng::RectTransform& empty = make.Rect(d, "imgMain");
    empty.Stretch();
    screen.imgMain = &empty.GetGameObject();
    make.Icon(make.Placed(empty.GetTransform(), "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, vec2(220.0f)))
        .SetSprite("Hammer");
    eng::Text& hint = make.Label(make.Placed(empty.GetTransform(), "Hint", {0.5f, 0.5f}, {0.5f, 1.0f},
                                             {0.0f, -60.0f}, {kDetailWidth - 120.0f, 120.0f}),
                                 34.0f, eng::TextAnchor::UpperCenter, kSoft, "Choose an item to see what it takes");
    hint.SetWrap(true);

    // The chosen item.
    eng::RectTransform& result = make.Rect(d, "imgresMain");
    result.Stretch();
    screen.imgresMain = &result.GetGameObject();
    eng::Transform& r = result.GetTransform();
    eng::RectTransform& iconBack =
        make.Placed(r, "ResultBack", {0.0f, 1.0f}, {0.0f, 1.0f}, {32.0f, -28.0f}, vec2(160.0f));
    make.Paint(iconBack, kIconBack, kRounded);
    eng::RectTransform& icon = make.Rect(iconBack.GetTransform(), "resultImg");
    icon.Stretch(vec2(18.0f), vec2(18.0f));
    screen.resultImg = &make.Icon(icon);
    screen.resultName = &make.Label(make.Placed(r, "resultName", {0.0f, 1.0f}, {0.0f, 1.0f}, {216.0f, -30.0f},
                                                {kDetailWidth - 250.0f, 64.0f}),
                                    46.0f, eng::TextAnchor::MiddleLeft, kWhite);
    eng::Text& descr = make.Label(make.Placed(r, "resultDescr", {0.0f, 1.0f}, {0.0f, 1.0f}, {216.0f, -96.0f},
                                              {kDetailWidth - 250.0f, 100.0f}),
                                  28.0f, eng::TextAnchor::UpperLeft, kSoft);
    descr.SetWrap(true);
    screen.resultDescr = &descr;
    make.Label(make.Placed(r, "Needs", {0.0f, 1.0f}, {0.0f, 1.0f}, {36.0f, -202.0f}, {400.0f, 40.0f}), 28.0f,
               eng::TextAnchor::MiddleLeft, kFillColor, "YOU NEED");
    for (int i = 0; i < ScreenCraft::kRecipeRows; ++i)
        screen.slotsRecipe[static_cast<size_t>(i)] = &BuildRecipeRow(make, r, i, -248.0f - 74.0f * i);

    // Progress under the rows, the craft button at the bottom.
    eng::RectTransform& fillBack =
        make.Placed(r, "fillBack", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 150.0f}, {kDetailWidth - 64.0f, 18.0f});
    make.Paint(fillBack, kFillBack, kRounded);
    eng::RectTransform& fill = make.Rect(fillBack.GetTransform(), "fillCraft");
    fill.Stretch(vec2(3.0f), vec2(3.0f));
    eng::Image& fillImage = make.Paint(fill, kFillColor);
    fillImage.SetType(eng::ImageType::Filled);
    fillImage.SetFillMethod(eng::FillMethod::Horizontal);
    fillImage.SetFillOrigin(eng::FillOrigin::Left);
    fillImage.SetFillAmount(0.0f);
    screen.fillCraft = &fillImage;

    eng::RectTransform& craft =
        make.Placed(d, "btnCraftItem", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 28.0f}, {kDetailWidth - 64.0f, 100.0f});
    screen.btnCraft = &make.Button(craft, kCraftColor);
    eng::RectTransform& label = make.Rect(craft.GetTransform(), "Label");
    label.Stretch();
    screen.craftLabel = &make.Label(label, 48.0f, eng::TextAnchor::MiddleCenter, kWhite, "CRAFT");
}

}  // namespace

void RegisterCraftTemplates() {
    eng::SpriteAtlas::Shared().Define(kRounded, Rounded);
    eng::SpriteAtlas::Shared().Define(kPlate, Plate);
    eng::TemplateRegistry::Register(kCraftCellTemplate, BuildCraftCell);
}

ScreenCraft& BuildCraftView(eng::World& world, eng::Transform& uiRoot) {
    inventory_sprites::DefineInventorySprites();
    RegisterCraftTemplates();
    Maker make(world);
    eng::RectTransform& root = make.Rect(uiRoot, kCraftScreenName);
    root.Stretch();
    make.Paint(root, kBackdrop, nullptr, true);  // the world behind takes no touches
    ScreenCraft* screen = root.GetGameObject().AddComponent<ScreenCraft>();
    screen->guiLayer = ScreenLayer::Main;
    screen->cellTemplate = {kCraftCellTemplate};

    eng::RectTransform& panel = make.Rect(root.GetTransform(), "Panel");
    panel.Stretch(vec2(kMargin), vec2(kMargin));
    make.Paint(panel, kPanelColor, kPlate);
    eng::Transform& p = panel.GetTransform();

    eng::RectTransform& header = make.Rect(p, "Header");
    header.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    header.SetPivot({0.5f, 1.0f});
    header.SetSizeDelta({0.0f, kHeader});
    header.SetAnchoredPosition({0.0f, 0.0f});
    make.Paint(header, kHeaderColor, kPlate);
    make.Icon(make.Placed(header.GetTransform(), "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {28.0f, 0.0f}, vec2(64.0f)))
        .SetSprite("Hammer");
    make.Label(make.Placed(header.GetTransform(), "Title", {0.0f, 0.5f}, {0.0f, 0.5f}, {108.0f, 0.0f},
                           {600.0f, kHeader}),
               48.0f, eng::TextAnchor::MiddleLeft, kWhite, "CRAFTING");
    eng::RectTransform& close = make.Placed(header.GetTransform(), kCraftCloseButton, {1.0f, 0.5f}, {1.0f, 0.5f},
                                            {-14.0f, 0.0f}, vec2(kHeader - 16.0f));
    screen->btnClose = &make.Button(close, kCloseColor);
    eng::RectTransform& cross = make.Rect(close.GetTransform(), "Label");
    cross.Stretch();
    make.Label(cross, 50.0f, eng::TextAnchor::MiddleCenter, kWhite, "X");

    BuildTabs(make, p, *screen);

    eng::RectTransform& grid = make.Placed(p, "Cells", {0.0f, 1.0f}, {0.0f, 1.0f},
                                           {kTabWidth + 24.0f, -kHeader - 24.0f},
                                           {kColumns * kCell.x + (kColumns - 1) * kGap.x, 5.0f * (kCell.y + kGap.y)});
    CellGrid* cells = grid.GetGameObject().AddComponent<CellGrid>();
    cells->columns = kColumns;
    cells->cellSize = kCell;
    cells->spacing = kGap;
    screen->cellParent = &grid.GetGameObject();

    BuildDetail(make, p, *screen);
    return *screen;
}

}  // namespace Tarnwick
