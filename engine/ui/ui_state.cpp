/*
 * Takes a JSON snapshot of the UI by going once through the world's objects and their components
 * and sorting what it finds into one section per kind. Visibility comes from the same tree helpers
 * the renderer uses, and whether a button can be pressed is asked of the UI system's events. The
 * world may have no UI system: the component sections are still filled then.
 */
#include "engine/ui/ui_state.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree_walk.h"

namespace eng {

namespace {

bool Shown(const Component& c) {
    const RectTransform* rect = c.GetComponent<RectTransform>();
    // The rectangle is tested before it is dereferenced, so a component on an object without one
    // counts as not shown.
    return c.IsActiveAndEnabled() && rect && IsShownByCanvases(*rect) && GroupStateOf(*rect).alpha > 0.0f;
}

}  // namespace

nlohmann::json DescribeUI(World& world) {
    using nlohmann::json;
    json ui = json::object();
    // These start as empty objects, so every section is present in the result even when nothing of
    // its kind exists.
    json buttons = json::object(), texts = json::object(), images = json::object(), groups = json::object(),
         sliders = json::object();
    UISystem* system = UISystem::Of(world);
    if (system) {
        const auto roots = system->RootCanvases();
        // Without a root canvas the two canvas keys are absent, so readers must not count on them.
        if (!roots.empty()) {
            ui["scaleFactor"] = roots.front()->ScaleFactor();
            const glm::vec2 size = roots.front()->Size();
            ui["canvasSize"] = {size.x, size.y};
        }
    }
    for (const auto& go : world.Objects()) {
        if (!go || go->IsDestroyed()) continue;
        const std::string& name = go->Name();
        for (const auto& c : go->Components()) {
            if (c->IsDestroyed()) continue;
            // The name test keeps the first entry: a second button called "Play" does not replace
            // the one already recorded.
            if (const auto* b = dynamic_cast<const Button*>(c.get()); b && !buttons.contains(name)) {
                // An empty reason means nothing stops the press; with no UI system it is false.
                const bool pressable = system && system->Events().WhyNotPressable(*b).empty();
                buttons[name] = {
                    {"shown", Shown(*b)}, {"interactable", b->IsInteractable()}, {"pressable", pressable}};
            } else if (const auto* t = dynamic_cast<const Text*>(c.get()); t && !texts.contains(name)) {
                texts[name] = t->GetText();
            } else if (const auto* i = dynamic_cast<const Image*>(c.get()); i && !images.contains(name)) {
                images[name] = {
                    {"shown", Shown(*i)}, {"fill", i->FillAmount()}, {"sprite", i->GetSprite().name}};
            } else if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                       g && !groups.contains(name)) {
                groups[name] = g->Alpha();
            } else if (const auto* s = dynamic_cast<const Slider*>(c.get()); s && !sliders.contains(name)) {
                sliders[name] = s->Value();
            }
        }
    }
    ui["buttons"] = std::move(buttons);
    ui["texts"] = std::move(texts);
    ui["images"] = std::move(images);
    ui["groups"] = std::move(groups);
    ui["sliders"] = std::move(sliders);
    return ui;
}

}  // namespace eng
