#pragma once
// The look the crafting screen and the station screen share: their colours,
// plates, a small widget maker, the frame, the list of cells, the item cell's
// template and the recipe panel.
#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/inventory/craft_view_builder.h"
#include "game/inventory/recipe_screen.h"
#include "game/ui/screen_framework/screen_layer.h"

namespace Tarnwick {

namespace craft_view {

using glm::vec2;
using glm::vec4;

constexpr vec2 kCell{118.0f, 118.0f};  // an item cell of the lists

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


constexpr float kMargin = 36.0f;  // around the big panel
constexpr float kHeader = 96.0f;  // the title bar's height

// The big panel inside a full-screen root, with its title bar: an icon, the
// title and a red close button named `closeName`.
struct FramedPanel {
    eng::Transform& panel;
    eng::Image& icon;
    eng::Text& title;
    eng::Button& close;
};
FramedPanel BuildFramedPanel(Maker& make, eng::Transform& root, const char* title, const char* icon,
                             const char* closeName);

// A full-screen root named `name` under `uiRoot` whose backdrop takes the
// touches meant for the world behind; defines the sprites and parts first.
eng::RectTransform& BuildScreenRoot(Maker& make, eng::Transform& uiRoot, const char* name);

template <class Screen>
struct ScreenFrame {
    Screen& screen;
    FramedPanel framed;
};

// `Screen` on a new root (see BuildScreenRoot), on the main layer, listing
// item cells, inside a framed panel whose close button it owns.
template <class Screen>
ScreenFrame<Screen> BuildScreenFrame(Maker& make, eng::Transform& uiRoot, const char* name, const char* title,
                                     const char* icon, const char* closeName) {
    eng::RectTransform& root = BuildScreenRoot(make, uiRoot, name);
    Screen* screen = root.GetGameObject().AddComponent<Screen>();
    screen->guiLayer = ScreenLayer::Main;
    screen->cellTemplate = {kCraftCellTemplate};
    const FramedPanel framed = BuildFramedPanel(make, root.GetTransform(), title, icon, closeName);
    screen->btnClose = &framed.close;
    return {*screen, framed};
}

constexpr int kListColumns = 6;
constexpr vec2 kListGap{14.0f, 14.0f};

// The parent of a list's item cells: a grid of kListColumns columns and
// `rows` rows with its top left corner at `topLeft` inside `panel`.
eng::GameObject& BuildCellGrid(Maker& make, eng::Transform& panel, vec2 topLeft, int rows);

constexpr float kDetailWidth = 700.0f;

// The chosen item's panel on the right of a big panel: a hint while nothing
// is chosen; the item's icon, name, description, the ingredient rows, a
// progress bar and the action button (named `actionName`).
struct RecipeDetail {
    eng::GameObject& panel;
    eng::GameObject& imgMain;
    eng::GameObject& imgresMain;
    eng::Image& resultImg;
    eng::Text& resultName;
    eng::Text& resultDescr;
    eng::GameObject& recipeParent;
    RecipeSlots slotsRecipe;
    eng::GameObject& fillBack;
    eng::Image& fillCraft;
    eng::Button& action;
    eng::Text& actionLabel;
};
RecipeDetail BuildRecipeDetail(Maker& make, eng::Transform& panel, const char* actionName, const char* actionText,
                               const char* emptyPicture, const char* emptyHint);

// Hands `screen` the parts of the detail panel that every recipe screen uses.
void TakeRecipeDetail(RecipeScreen& screen, const RecipeDetail& d);

// Defines the plates and registers the item cell's template (kCraftCellTemplate).
void RegisterParts();
// An ingredient row across `parent`, `y` below its top (hidden until filled).
SlotRecipe& BuildRecipeRow(Maker& make, eng::Transform& parent, int index, float y);

}  // namespace craft_view
}  // namespace Tarnwick
