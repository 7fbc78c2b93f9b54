#pragma once
// What a fishnet or a garden bed has caught: one slot per catchable item,
// each trying on its own delay to catch one more with its own chance, up to
// the item's stack size. The player empties the slots on the fishnet screen.
//
// The catchable items come a second after start (the inventory knows them);
// each slot's delay is then varied once, between 2/3 and 3/2 of the
// template's. A template with fewer delays or chances than catchable items
// catches only as many items as it has both for.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/core/config/enums.h"
#include "game/core/config/item.h"
#include "game/framework/callback_list.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

struct FishnetBuildLinks {
    // InventoryController.GetFishnetItems (type, item category).
    Vornholt::Delegate<std::vector<const Item*>(CraftCategory, ItemCategory)> getFishnetItems;
};

class FishnetBuild : public eng::Component {
public:
    static constexpr float kInitDelay = 1.0f;

    CraftCategory type = CraftCategory::FISHNET;
    ItemCategory itemCat = ItemCategory::FOOD;
    std::vector<const Item*> curItems;
    std::vector<int32_t> countItms;
    std::vector<float> delayFish;     // seconds between tries, per slot
    std::vector<float> percentCatch;  // 0..1 per slot
    std::vector<float> timerFish;
    bool isInit = false;
    Vornholt::CallbackList<void()> updCount;
    FishnetBuildLinks links;

    void Start() override;
    void Update() override;

    // Sets up the slots for `items`.
    void Init(std::vector<const Item*> items);
    // The frame's time: every slot's timer, and its tries.
    void Tick(float dt);
    void AddFish(size_t id);
    void RemoveFish(size_t id, int32_t _count);
    void AddListenerUpdCount(const Vornholt::Delegate<void()>& act) { updCount.Add(act); }
    void RemoveListenerUpdCount(const Vornholt::Delegate<void()>& act) { updCount.Remove(act); }
    size_t Slots() const { return curItems.size(); }
    int32_t Total() const;

private:
    eng::Routine InitLater();
};

}  // namespace Tarnwick
