#include "game/inventory/craft_state_dump.h"

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/inventory/screen_craft.h"

namespace Tarnwick {

nlohmann::json ScreenCraftJson(const ScreenCraft& s) {
    nlohmann::json items = nlohmann::json::array();
    for (const Item* item : s.curItems) items.push_back(item ? item->nameItem : "");
    nlohmann::json rows = nlohmann::json::array();
    for (const eng::Ref<SlotRecipe>& ref : s.slotsRecipe) {
        const SlotRecipe* row = ref.Get();
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        rows.push_back({{"name", row->txtName ? row->txtName->GetText() : ""},
                        {"count", row->txtCount ? row->txtCount->PlainText() : ""},
                        {"color", row->colorTxt}});
    }
    const Item* selected = s.Selected();
    return {{"shown", s.IsShowed()},
            {"tab", s.oldPad},
            {"items", std::move(items)},
            {"selected", selected ? nlohmann::json(selected->nameItem) : nlohmann::json()},
            {"recipe", std::move(rows)},
            {"canCraft", s.isCanCraft},
            {"crafting", s.isCrafting},
            {"progress", s.Progress()}};
}

void RegisterCraftStateDump(eng::StateDump& dump) {
    dump.Add("craft", [](nlohmann::json& root) {
        eng::World* world = eng::World::Current();
        const ScreenCraft* screen = world ? world->FindObjectOfType<ScreenCraft>(true) : nullptr;
        root["craft"] = screen ? ScreenCraftJson(*screen) : nlohmann::json();
    });
}

}  // namespace Tarnwick
