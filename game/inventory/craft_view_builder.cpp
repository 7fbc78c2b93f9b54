#include "game/inventory/craft_view_builder.h"

#include <string>

#include "game/inventory/craft_view_parts.h"
#include "game/inventory/screen_craft.h"

namespace Tarnwick {

namespace {

using namespace craft_view;

// Canvas units of the 1920x1080 reference; the panel stretches with the
// screen and everything in it is anchored to its edges, so a 20:9 phone gets
// a wider gap between the list and the recipe rather than smaller type.
constexpr float kTabWidth = 210.0f;
constexpr vec2 kTabSize{190.0f, 150.0f};

struct Tab {
    const char* label;
    const char* icon;
};
constexpr Tab kTabs[] = {{"MATERIALS", "Rope"}, {"TOOLS", "Axe"}, {"BUILDING", "Wall"}};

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

void BuildDetail(Maker& make, eng::Transform& panel, ScreenCraft& screen) {
    const RecipeDetail d = BuildRecipeDetail(make, panel, "btnCraftItem", "CRAFT", "Hammer",
                                             "Choose an item to see what it takes");
    TakeRecipeDetail(screen, d);
    screen.craftLabel = &d.actionLabel;
}

}  // namespace

ScreenCraft& BuildCraftView(eng::World& world, eng::Transform& uiRoot) {
    // The screen binds its buttons when it wakes: after they are all made.
    eng::World::DeferAwakeScope defer(world);
    Maker make(world);
    const auto frame = BuildScreenFrame<ScreenCraft>(make, uiRoot, kCraftScreenName, "CRAFTING", "Hammer",
                                                     kCraftCloseButton);
    ScreenCraft& screen = frame.screen;
    eng::Transform& p = frame.framed.panel;
    BuildTabs(make, p, screen);
    screen.cellParent = &BuildCellGrid(make, p, {kTabWidth + 24.0f, -kHeader - 24.0f}, 5);
    BuildDetail(make, p, screen);
    return screen;
}

}  // namespace Tarnwick
