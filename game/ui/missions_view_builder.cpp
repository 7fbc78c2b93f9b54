/*
 * Builds the missions screen and registers the template for its rows. BuildMissionsView creates
 * the sliding panel, adds the ScreenMissions component and gives it a one-column grid to hold the
 * rows. BuildRow runs later, when a row is created from the template, and wires each part it makes
 * into the MissionItem. Texts and icons start empty and are filled by MissionItem::Init.
 */
#include "game/ui/missions_view_builder.h"

#include "engine/core/world.h"
#include "engine/core/object_template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/cell_grid.h"
#include "game/ui/hud_icons.h"
#include "game/ui/mission_item.h"
#include "game/ui/screen_framework/panel_view_builder.h"
#include "game/ui/screen_missions.h"

namespace Tarnwick {

namespace {

using glm::vec2;
using glm::vec4;

constexpr vec2 kRow{1360.0f, 124.0f};
constexpr float kRowGap = 12.0f;
constexpr int kShownRows = 5;
// Works out at 1440 by 820: the width is 1360 + 80, the height 110 above the rows, 5 * (124 + 12)
// = 680 for the rows and 30 below.
constexpr vec2 kPanel{kRow.x + 80.0f, 110.0f + kShownRows * (kRow.y + kRowGap) + 30.0f};
constexpr vec4 kCoin{0.98f, 0.8f, 0.25f, 1.0f};
constexpr vec4 kXp{0.72f, 0.62f, 1.0f, 1.0f};
constexpr vec2 kLeft{0.0f, 0.5f};
constexpr vec2 kRight{1.0f, 0.5f};

// Matches the signature the template registry expects; the parent decides where the new row hangs.
eng::GameObject* BuildRow(eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = world.CreateObject(kMissionRowTemplate, parent);
    eng::RectTransform* rect = go->AddComponent<eng::RectTransform>();
    rect->Place(vec2(0.5f), vec2(0.5f), vec2(0.0f), kRow);
    PanelImage(*rect, panel_colors::kRow);
    MissionItem* item = go->AddComponent<MissionItem>();
    eng::Transform& t = go->GetTransform();

    // Made before the other parts of the row; MissionItem recolours it to show the mission's
    // state.
    eng::RectTransform& overlay = PanelRect(world, t, "imgOverlay", vec2(0.5f), vec2(0.5f), vec2(0.0f), kRow);
    item->imgOverlay = &PanelImage(overlay, vec4(1.0f, 1.0f, 1.0f, 0.1f));

    // Columns measured from the row's left edge: icon 16 to 116, description 140 to 780, price
    // group 800 to 1100. Widening one means shifting those after it.
    item->iconImg = &PanelImage(PanelRect(world, t, "iconImg", kLeft, kLeft, {16.0f, 0.0f}, vec2(100.0f)),
                                vec4(1.0f));
    item->txtDescr = &PanelLabel(PanelRect(world, t, "txtDescr", kLeft, kLeft, {140.0f, 0.0f}, {640.0f, kRow.y}),
                                 "", 40.0f, eng::TextAnchor::MiddleLeft);

    // Coin icon and both reward texts are children of this group, so MissionItem can shrink or
    // hide them all through one object.
    eng::RectTransform& price = PanelRect(world, t, "priceGroup", kLeft, kLeft, {800.0f, 0.0f}, {300.0f, kRow.y});
    item->priceGroup = &price.GetGameObject();
    PanelImage(PanelRect(world, price.GetTransform(), "coinIcon", kLeft, kLeft, {0.0f, 0.0f}, vec2(46.0f)),
               kCoin, hud_icons::kRound);
    item->coinReward = &PanelLabel(
        PanelRect(world, price.GetTransform(), "coinReward", kLeft, kLeft, {56.0f, 0.0f}, {80.0f, kRow.y}), "",
        38.0f, eng::TextAnchor::MiddleLeft, kCoin);
    item->xpReward = &PanelLabel(
        PanelRect(world, price.GetTransform(), "xpReward", kLeft, kLeft, {140.0f, 0.0f}, {160.0f, kRow.y}), "",
        38.0f, eng::TextAnchor::MiddleLeft, kXp);

    // The progress text and the take button share the right end of the row. That works because
    // MissionItem::SetTxt shows the button only while the text is hidden.
    item->txtAmount = &PanelLabel(PanelRect(world, t, "txtAmount", kRight, kRight, {-30.0f, 0.0f}, {200.0f, kRow.y}),
                                  "", 44.0f, eng::TextAnchor::MiddleRight);
    item->btnTake = &PanelButton(world, t, "btnTake", "Take", kRight, {-130.0f, 0.0f}, {220.0f, 96.0f});
    return go;
}

}  // namespace

void RegisterMissionTemplates() {
    eng::TemplateRegistry::Register(kMissionRowTemplate, BuildRow);
}

ScreenMissions& BuildMissionsView(eng::World& world, eng::Transform& uiRoot) {
    // The screen binds its buttons when it wakes: after they are all made.
    eng::World::DeferAwakeScope defer(world);
    // Registered before the screen gets the template's name below, so the name can be resolved
    // once rows are made.
    RegisterMissionTemplates();
    ScreenMissions* screen = nullptr;
    SlidingPanel slide;
    // BuildPanelView fills slide, which is then copied into the screen's panel.
    const PanelView view = BuildPanelView(world, uiRoot, "ScreenMissions", kPanel, "Missions", slide);
    screen = view.root->AddComponent<ScreenMissions>();
    screen->panel = slide;
    screen->guiLayer = ScreenLayer::Popup;
    screen->cellTemplate = {kMissionRowTemplate};
    // Hangs 110 below the panel's top, which leaves room for the title, and is 680 high, enough
    // for five rows with their gaps.
    eng::RectTransform& rows = PanelRect(world, *view.panel, "cellParent", {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {0.0f, -110.0f}, {kRow.x, kShownRows * (kRow.y + kRowGap)});
    CellGrid* grid = rows.GetGameObject().AddComponent<CellGrid>();
    // These values must agree with kRow and kRowGap, from which the panel's height is also
    // computed.
    grid->columns = 1;
    grid->cellSize = kRow;
    grid->spacing = {0.0f, kRowGap};
    screen->cellParent = &rows.GetGameObject();
    return *screen;
}

}  // namespace Tarnwick
