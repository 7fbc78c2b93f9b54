/*
 * Builds a small item database, a four-cell backpack with two storage cells, and an inventory
 * controller over them, for the test cases to share. The database is a member of the fixture, so
 * cells, lookups and expected values can be compared by item address. A test writes its starting
 * cells with SetCells, calls the controller or the screen, and reads the outcome back with Cells
 * as plain name and count pairs. Drop, message and info callbacks land in vectors that the test
 * reads afterwards.
 */
#pragma once
// A backpack as the game builds it (the backpack view with real cells from
// the cell template) and an inventory on it, over a small item database.
// The inventory's calls to the game controller are recorded.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/core/config/items_config.h"
#include "game/inventory/backpack_view_builder.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/inventory_templates.h"
#include "game/inventory/screen_inventory.h"

namespace inventory_test {

using Tarnwick::CellPad;
using Tarnwick::CraftCategory;
using Tarnwick::InventoryController;
using Tarnwick::Item;
using Tarnwick::ItemCat;
using Tarnwick::ItemCategory;
using Tarnwick::ItemsConfig;

// The item's own categoryItm keeps its default here, so a test that depends on it has to set it on
// the record.
inline Item MakeItem(const std::string& name, int32_t stackSize, bool craftable = false,
                     CraftCategory tab = CraftCategory::TAB_0) {
    Item item;
    item.nameItem = name;
    item.icon = {"icon_" + name};
    item.stackSize = stackSize;
    item.isCraftable = craftable;
    item.tabCraft = tab;
    return item;
}

inline ItemCat MakeCategory(ItemCategory category, std::vector<Item> items) {
    ItemCat cat;
    cat.category = category;
    cat.Items = std::move(items);
    return cat;
}

// Resources first; "Plank" appears again under ITEM as a second record of the same name.
inline ItemsConfig MakeItems() {
    // The order is part of the data: tests index the categories as 0 resources, 1 items, 2 food,
    // and a lookup for "Plank" has to meet the resource record first.
    ItemsConfig conf;
    std::vector<Item> resources;
    // Plank and Nail sit on the fishnet tab without being craftable, which tells the fishnet
    // lookup apart from the crafting one.
    resources.push_back(MakeItem("Plank", 20, false, CraftCategory::FISHNET));
    resources.push_back(MakeItem("Rope", 20, true, CraftCategory::TAB_1));
    resources.push_back(MakeItem("Nail", 40, false, CraftCategory::FISHNET));
    conf.itemCategories.push_back(MakeCategory(ItemCategory::RESOURCES, std::move(resources)));
    std::vector<Item> items;
    items.push_back(MakeItem("Plank", 5));
    items.push_back(MakeItem("Unarmed", 0));
    items.push_back(MakeItem("Hammer", 1, true, CraftCategory::TAB_1));
    conf.itemCategories.push_back(MakeCategory(ItemCategory::ITEM, std::move(items)));
    std::vector<Item> food;
    food.push_back(MakeItem("Raw Fish", 10, true, CraftCategory::FISHNET));
    conf.itemCategories.push_back(MakeCategory(ItemCategory::FOOD, std::move(food)));
    return conf;
}

// One cell as a test writes it: an item name and a count; no name is an empty cell.
struct CellState {
    std::optional<std::string> name;
    int32_t count = 0;
    // Comparing both members lets EXPECT_EQ work on whole vectors of cells.
    bool operator==(const CellState&) const = default;
};
inline const CellState kEmpty{};

// GoogleTest finds this by argument lookup and prints a cell as "Plank x4" or "- x0" when a
// comparison fails.
inline void PrintTo(const CellState& c, std::ostream* os) {
    *os << (c.name ? *c.name : std::string("-")) << " x" << c.count;
}

class InventoryTest : public ::testing::Test {
protected:
    static constexpr int kCells = 4;
    static constexpr int kChestCells = 2;

    InventoryTest() {
        // The screen size is global, so the destructor has to put the default back for later
        // tests.
        eng::Screen::SetSize(1920, 1080);
        eng::UISystem::Install(world);
        eng::TweenSystem::Install(world);
        Tarnwick::RegisterInventoryTemplates();
        canvas = world.CreateObject("UI")->AddComponent<eng::Canvas>();
        screen = &Tarnwick::BuildBackpackView(world, canvas->GetTransform());
        screen->Init(kCells, kChestCells);
        inventory = world.CreateObject("Inventory")->AddComponent<InventoryController>();
        inventory->Init(screen, &conf);
        inventory->links.dropItem = {this, &InventoryTest::OnDrop};
        inventory->links.addMsg = {this, &InventoryTest::OnMsg};
        inventory->links.addInfoMsg = {this, &InventoryTest::OnInfo};
    }
    ~InventoryTest() override {
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
    }

    // Dereferences the lookup, so the name must exist. "Plank" gives the resource with a stack of
    // 20, not the second record with 5.
    const Item& Res(const std::string& name) const { return *conf.FindItemByName(name); }
    // The second record named "Plank" (ITEM category).
    const Item& OtherPlank() const { return conf.itemCategories[1].Items[0]; }

    // An index past the last cell throws from at() instead of reading outside the vector.
    CellPad& Cell(int i) const { return *screen->cells.at(static_cast<size_t>(i)).Get(); }

    // Fills the backpack cell by cell, as a drop onto each would.
    void SetCells(const std::vector<CellState>& states) {
        // Cells beyond the end of the list keep what they held; a list longer than the backpack
        // throws in Cell.
        int i = 0;
        for (const CellState& s : states) {
            CellPad& cell = Cell(i++);
            if (s.name) {
                cell.CopyItem(&Res(*s.name), s.count);
            } else {
                cell.Clear();
            }
        }
    }

    // A cell without an item is reported as kEmpty whatever its count says, so a test that cares
    // about a leftover count must ask the cell.
    std::vector<CellState> Cells() const {
        std::vector<CellState> out;
        for (const eng::Ref<CellPad>& ref : screen->cells) {
            const CellPad* cell = ref.Get();
            if (cell->curItem) {
                out.push_back({cell->curItem->nameItem, cell->CountItems()});
            } else {
                out.push_back(kEmpty);
            }
        }
        return out;
    }

    void OnDrop(int32_t count, const std::string& name) { drops.emplace_back(count, name); }
    // Keeps the item's address, not a copy, so a test can tell which of two records with the same
    // name was reported.
    void OnMsg(int32_t count, const Item& item) { msgs.emplace_back(count, &item); }
    void OnInfo(const std::string& text, const std::string& icon) { infos.emplace_back(text, icon); }

    // Declared before the world, so it is destroyed after it: cells point at items in here.
    // Growing a category's item vector once a cell points into it would leave that pointer
    // dangling.
    ItemsConfig conf = MakeItems();
    eng::World world;
    eng::Canvas* canvas = nullptr;
    Tarnwick::ScreenInventory* screen = nullptr;
    InventoryController* inventory = nullptr;
    std::vector<std::pair<int32_t, std::string>> drops;
    std::vector<std::pair<int32_t, const Item*>> msgs;
    std::vector<std::pair<std::string, std::string>> infos;
};

}  // namespace inventory_test
