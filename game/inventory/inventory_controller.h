#pragma once
// The inventory model. It works directly on the backpack's cells, which hold
// the items and counts themselves; the list is the screen's own list object.
// Adding tops up stacks of the very same item record first and only then
// fills empty cells, always scanning from the first cell; what does not fit
// stays in the world pickup it came from or is dropped in front of the player.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/config/enums.h"
#include "game/core/config/items_config.h"
#include "game/inventory/cell_pad.h"
#include "game/inventory/inventory_links.h"

namespace Tarnwick {

class ItemPickup;
class ScreenInventory;

class InventoryController : public eng::Component {
public:
    static constexpr const char* kFullMessage = "Inventory is Full";
    static constexpr const char* kFullIcon = "Backpack";

    using Cells = std::vector<eng::Ref<CellPad>>;

    eng::Ref<ScreenInventory> screenInv;
    const ItemsConfig* conf = nullptr;
    InventoryLinks links;

    // Takes the screen's cell list (the list itself, not a copy).
    void Init(ScreenInventory* _screenInv, const ItemsConfig* _conf);
    // For a cell list owned elsewhere (tests, benchmarks); it must outlive the controller's use.
    void InitCells(Cells& cells, const ItemsConfig* _conf);
    const Cells& CellItems() const { return *cellItems; }

    // True when the whole count went in. `bag` is the world pickup the items come from, or none.
    bool AddItem(const Item* _item, int32_t _count, ItemPickup* bag);
    // The same placement without messages; what does not fit is lost.
    bool AddItemChest(const Item* _item, int32_t _count);
    void RemoveItem(const Item* _item, int32_t _count);
    void ClearItems();

    const Item* FindItemByName(std::string_view name) const;
    bool GetIcon(std::string_view name, const Item*& itemData) const;
    int32_t FindCountItems(const Item* _item) const;
    std::vector<const Item*> GetCraftItems(CraftCategory craftCat) const;
    std::vector<const Item*> GetFishnetItems(CraftCategory craftCat, ItemCategory itemCat) const;
    std::array<const Item*, 3> GetRandomItem(ItemCategory itemCat) const;

private:
    struct Placement {
        int32_t placed = 0;
        int32_t remaining = 0;
    };
    Placement Place(const Item& item, int32_t count);
    const ItemCat* CategoryOrFirst(ItemCategory itemCat) const;

    Cells m_OwnCells;  // empty until Init hands over the screen's list
    Cells* cellItems = &m_OwnCells;
};

}  // namespace Tarnwick
