/*
 * Turns the crafting, station and fishnet screens into JSON for the state dump.
 * RegisterCraftStateDump gives the dump one callback per screen; when run, a callback finds the
 * screen in the current world and passes it to its converter. The converters only read: an unset
 * widget gives empty text, zero or false, and a missing item gives JSON null. The station screen's
 * converter also nests the job of the station it shows, through CraftableBuildJson.
 */
#include "game/inventory/craft_state_dump.h"

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/fishnet_build.h"
#include "game/inventory/screen_craft.h"
#include "game/inventory/screen_fishnet.h"
#include "game/inventory/screen_workbench.h"

namespace Tarnwick {

namespace {

// A null entry becomes an empty name instead of being dropped, so position i in the result is
// still position i in `items`.
nlohmann::json ItemNames(const std::vector<const Item*>& items) {
    nlohmann::json names = nlohmann::json::array();
    for (const Item* item : items) names.push_back(item ? item->nameItem : "");
    return names;
}

// Hidden rows are left out, so a position in the result is not a slot index: with only slots 0 and
// 2 active, slot 2 comes out as the second row.
template <size_t N>
nlohmann::json RecipeRows(const std::array<eng::Ref<SlotRecipe>, N>& slots) {
    nlohmann::json rows = nlohmann::json::array();
    for (const eng::Ref<SlotRecipe>& ref : slots) {
        const SlotRecipe* row = ref.Get();
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        rows.push_back({{"name", row->txtName ? row->txtName->GetText() : ""},
                        {"count", row->txtCount ? row->txtCount->PlainText() : ""},
                        {"color", row->colorTxt}});
    }
    return rows;
}

// Both arms are spelled as json because a string and a null have no common type; a default json is
// null, which keeps "no item" apart from an item with an empty name.
nlohmann::json NameOrNull(const Item* item) {
    return item ? nlohmann::json(item->nameItem) : nlohmann::json();
}

}  // namespace

// TakedItem clears only the complete flag, so "item" and "count" can still describe the last job;
// read them together with "crafting" and "complete".
nlohmann::json CraftableBuildJson(const CraftableBuild& b) {
    return {{"craftCat", static_cast<int>(b.craftCat)},
            {"crafting", b.isCraft},
            {"complete", b.isCompleteCraft},
            {"item", NameOrNull(b.itmCraft)},
            {"count", b.countAdd},
            {"time", b.curTimeCraft},
            {"duration", b.durationCraft},
            {"fill", b.GetFill()},
            {"fire", b.particleFire ? b.particleFire->ActiveSelf() : false}};
}

nlohmann::json FishnetBuildJson(const FishnetBuild& f) {
    nlohmann::json slots = nlohmann::json::array();
    // Init makes curItems no longer than the three lists read here, so its size is a valid bound
    // for all of them. Before Init it is empty and the net shows no slots.
    for (size_t i = 0; i < f.Slots(); ++i)
        slots.push_back({{"item", NameOrNull(f.curItems[i])},
                         {"count", f.countItms[i]},
                         {"delay", f.delayFish[i]},
                         {"chance", f.percentCatch[i]}});
    return {{"type", f.type == CraftCategory::GARDEN ? "GARDEN" : "FISHNET"},
            {"ready", f.isInit},
            {"slots", std::move(slots)},
            {"total", f.Total()}};
}

nlohmann::json ScreenWorkbenchJson(const ScreenWorkbench& s) {
    const CraftableBuild* station = s.craftBuild.Get();
    return {{"shown", s.IsShowed()},
            {"title", s.txtName ? s.txtName->GetText() : ""},
            {"items", ItemNames(s.curItems)},
            {"selected", NameOrNull(s.Selected())},
            {"recipe", RecipeRows(s.slotsRecipe)},
            {"canCraft", s.isCanCraft},
            {"crafting", s.isCrafting},
            {"canTake", s.isCanTake},
            {"takeShown", s.btnTake && s.btnTake->GetGameObject().ActiveSelf()},
            {"progress", s.fillCraft ? s.fillCraft->FillAmount() : 0.0f},
            {"result", s.resultName ? s.resultName->GetText() : ""},
            {"station", station ? CraftableBuildJson(*station) : nlohmann::json()}};
}

nlohmann::json ScreenFishnetJson(const ScreenFishnet& s) {
    nlohmann::json cells = nlohmann::json::array();
    for (const eng::Ref<CellPad>& ref : s.cellsChest) {
        const CellPad* cell = ref.Get();
        if (!cell || !cell->GetGameObject().ActiveSelf()) continue;
        cells.push_back({{"name", NameOrNull(cell->curItem)}, {"count", cell->CountItems()}});
    }
    return {{"shown", s.IsShowed()},
            {"title", s.txtName ? s.txtName->GetText() : ""},
            {"cells", std::move(cells)},
            {"empty", s.txtEmpty && s.txtEmpty->GetGameObject().ActiveSelf()}};
}

nlohmann::json ScreenCraftJson(const ScreenCraft& s) {
    nlohmann::json items = ItemNames(s.curItems);
    nlohmann::json rows = RecipeRows(s.slotsRecipe);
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

namespace {

// `field` shows the world's screen of its kind, hidden ones too; null while there is none.
template <class Screen>
void AddScreen(eng::StateDump& dump, const char* field, nlohmann::json (*toJson)(const Screen&)) {
    // The world and screen are looked up when the callback runs, so a screen built after
    // registration is still found. `field` is captured as a bare pointer and must outlive the
    // callback, as a string literal does.
    dump.Add(field, [field, toJson](nlohmann::json& root) {
        eng::World* world = eng::World::Current();
        const Screen* screen = world ? world->FindObjectOfType<Screen>(true) : nullptr;
        root[field] = screen ? toJson(*screen) : nlohmann::json();
    });
}

}  // namespace

void RegisterCraftStateDump(eng::StateDump& dump) {
    // The converter's parameter type decides `Screen`, and with it the type that is searched for;
    // an overload of a converter could make that choice ambiguous.
    AddScreen(dump, "craft", ScreenCraftJson);
    AddScreen(dump, "station", ScreenWorkbenchJson);
    AddScreen(dump, "fishnet", ScreenFishnetJson);
}

}  // namespace Tarnwick
