/*
 * Adds, removes, counts and looks up items directly on the cells that cellItems points to, so
 * there is no second tally to keep in step. AddItem and AddItemChest share Place, which does the
 * stacking; AddItem then passes on the leftover and sends the messages. The lookups by name, craft
 * tab and category read the config given to Init or InitCells. The lists they return hold pointers
 * into that config, so it must outlive them.
 */
#include "game/inventory/inventory_controller.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/math/random.h"
#include "game/inventory/item_pickup.h"
#include "game/inventory/screen_inventory.h"

namespace Tarnwick {

namespace {

// Made once: the message is longer than a string keeps without the heap.
const std::string& FullMessage() {
    static const std::string text = InventoryController::kFullMessage;
    return text;
}

const std::string& FullIcon() {
    static const std::string name = InventoryController::kFullIcon;
    return name;
}

}  // namespace

void InventoryController::Init(ScreenInventory* _screenInv, const ItemsConfig* _conf) {
    screenInv = _screenInv;
    conf = _conf;
    // Without a screen the controller works on its own list, which holds no cells: adding then
    // places nothing and counting gives 0.
    cellItems = _screenInv ? &_screenInv->Cells() : &m_OwnCells;
}

void InventoryController::InitCells(Cells& cells, const ItemsConfig* _conf) {
    conf = _conf;
    cellItems = &cells;
}

// Stacks of this very record are topped up first, then empty cells are used.
InventoryController::Placement InventoryController::Place(const Item& item, int32_t count) {
    // Example with a stack size of 10 and a count of 25, where one cell holds 7 of the record: the
    // first pass puts 3 there, leaving 22, and the second fills empty cells with 10, 10 and 2.
    // With just one empty cell the result is 13 placed and 12 remaining.
    const int32_t stack = item.stackSize;
    Placement result{0, count};
    for (const eng::Ref<CellPad>& ref : *cellItems) {
        CellPad* cell = ref.Get();
        // Records are compared by address, while RemoveItem and FindCountItems compare names. Two
        // records sharing a name therefore stack apart but are counted and removed together.
        if (!cell || cell->curItem != &item) continue;
        const int32_t free = stack - cell->CountItems();
        if (free <= 0) continue;
        const int32_t put = std::min(free, result.remaining);
        cell->AddItem(put);
        result.placed += put;
        result.remaining -= put;
        // Leaving here matters: with nothing remaining, the second pass would still assign the
        // item to an empty cell and add 0 to it.
        if (result.remaining == 0) return result;
    }
    for (const eng::Ref<CellPad>& ref : *cellItems) {
        CellPad* cell = ref.Get();
        if (!cell || !cell->IsEmpty()) continue;
        cell->Init(&item);
        const int32_t put = std::min(stack, result.remaining);
        cell->AddItem(put);
        result.placed += put;
        result.remaining -= put;
        if (result.remaining == 0) return result;
    }
    return result;
}

bool InventoryController::AddItem(const Item* _item, int32_t _count, ItemPickup* bag) {
    // A count of 0 or less would leave an empty cell claiming to hold the item.
    if (!_item || _item->stackSize <= 0 || _count <= 0) return false;
    const Placement placement = Place(*_item, _count);
    const bool full = placement.remaining > 0;
    if (full) {
        if (bag) {
            // The cells already hold the part that fitted, so the pickup keeps just the rest. Of
            // 25 items with room for 13, the bag is left with 12, the item message says 13 and the
            // call returns false.
            bag->countItems = placement.remaining;
        } else if (links.dropItem) {
            links.dropItem(placement.remaining, _item->nameItem);
        }
    }
    if (placement.placed > 0 && links.addMsg) links.addMsg(placement.placed, *_item);
    if (full && links.addInfoMsg) links.addInfoMsg(FullMessage(), FullIcon());
    return !full;
}

// False does not mean that nothing changed: the part that fitted stays in the cells.
bool InventoryController::AddItemChest(const Item* _item, int32_t _count) {
    if (!_item || _item->stackSize <= 0 || _count <= 0) return false;
    return Place(*_item, _count).remaining == 0;
}

void InventoryController::RemoveItem(const Item* _item, int32_t _count) {
    if (!_item || _count <= 0) return;
    for (const eng::Ref<CellPad>& ref : *cellItems) {
        CellPad* cell = ref.Get();
        if (!cell || cell->IsEmpty() || cell->curItem->nameItem != _item->nameItem) continue;
        // The count is read before the removal changes it, to tell whether another cell is needed.
        // Removing 8 from cells holding 5 and 6 carries 8 - 5 = 3 over to the second cell and ends
        // there. If the cells run out first, the loop ends without reporting the shortage.
        const int32_t held = cell->CountItems();
        cell->RemoveItem(_count);
        if (held >= _count) return;
        _count -= std::abs(held);
    }
}

void InventoryController::ClearItems() {
    for (const eng::Ref<CellPad>& ref : *cellItems)
        if (CellPad* cell = ref.Get(); cell && !cell->IsEmpty()) cell->Clear();
}

const Item* InventoryController::FindItemByName(std::string_view name) const {
    return conf ? conf->FindItemByName(name) : nullptr;
}

bool InventoryController::GetIcon(std::string_view name, const Item*& itemData) const {
    itemData = FindItemByName(name);
    return itemData != nullptr;
}

int32_t InventoryController::FindCountItems(const Item* _item) const {
    if (!_item) return 0;
    int32_t total = 0;
    for (const eng::Ref<CellPad>& ref : *cellItems) {
        const CellPad* cell = ref.Get();
        if (cell && !cell->IsEmpty() && cell->curItem->nameItem == _item->nameItem)
            total += cell->CountItems();
    }
    return total;
}

// The result follows the order of the config, and RecipeScreen fills its cells in that same order.
std::vector<const Item*> InventoryController::GetCraftItems(CraftCategory craftCat) const {
    std::vector<const Item*> items;
    if (!conf) return items;
    for (const ItemCat& cat : conf->itemCategories)
        for (const Item& item : cat.Items)
            if (item.isCraftable && item.tabCraft == craftCat) items.push_back(&item);
    return items;
}

const ItemCat* InventoryController::CategoryOrFirst(ItemCategory itemCat) const {
    if (!conf || conf->itemCategories.empty()) return nullptr;
    // A category the config lacks falls back to the first one, so null comes back only without a
    // config or without categories.
    if (const ItemCat* cat = conf->FindCategory(itemCat)) return cat;
    return &conf->itemCategories.front();
}

// Unlike GetCraftItems, this looks through one category and does not ask for isCraftable.
std::vector<const Item*> InventoryController::GetFishnetItems(CraftCategory craftCat,
                                                              ItemCategory itemCat) const {
    std::vector<const Item*> items;
    if (const ItemCat* cat = CategoryOrFirst(itemCat))
        for (const Item& item : cat->Items)
            if (item.tabCraft == craftCat) items.push_back(&item);
    return items;
}

// The three draws are independent, so the same item can come up more than once. All three entries
// stay null when there is no category or it has no items.
std::array<const Item*, 3> InventoryController::GetRandomItem(ItemCategory itemCat) const {
    std::array<const Item*, 3> items{};
    const ItemCat* cat = CategoryOrFirst(itemCat);
    if (!cat || cat->Items.empty()) return items;
    const int size = static_cast<int>(cat->Items.size());
    for (const Item*& entry : items) entry = &cat->Items[static_cast<size_t>(eng::Random::Range(0, size))];
    return items;
}

}  // namespace Tarnwick
