#pragma once
// The crafting screen: the craftable items of one tab, the chosen item's
// recipe against what the backpack holds, and the craft button. An ordinary
// item takes its ingredients at once and arrives after a timed fill (at most
// 20 s, at once for 0); a building piece closes the screen and enters build
// mode instead, and each piece placed then pays the recipe.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/inventory/cell_craft.h"
#include "game/inventory/craft_links.h"
#include "game/inventory/recipe_screen.h"

namespace Tarnwick {

class ScreenCraft : public RecipeScreen {
public:
    static constexpr int kCellCount = 30;
    static constexpr int kTabCount = 3;
    static constexpr float kMaxDuration = 20.0f;
    static constexpr int kOpenSound = 3;

    std::vector<eng::Ref<eng::Button>> btnsPad;  // tab i lists CraftCategory i
    eng::Ref<eng::Text> craftLabel;              // "CRAFT" or "BUILD"
    eng::Ref<CellCraft> oldCraft;
    int32_t oldPad = 0;

    CraftLinks links;

    void Init(int32_t count);
    void Awake() override;
    void OnShow() override;
    void Close();

    void FillPad(int32_t _id);
    void ClearPad();
    void On_Slot_PointerUp(CellCraft& slot);
    void CheckItems();
    void CraftBtn();
    // Pays one more placed piece; false when the backpack cannot pay the next.
    bool RemoveBuildItems();
    void FadeCraft(float dx);
    void AddItemCraft();

    // The craft's progress, 0..1.
    float Progress() const;
    // Chooses `item` on its tab as a tap would; false when no tab lists it.
    bool Select(const Item& item);

private:
    void ShowTabs();
    eng::TweenHandle m_Fill;
    const Item* m_Crafting = nullptr;
};

}  // namespace Tarnwick
