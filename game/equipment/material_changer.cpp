/*
 * Swaps the material lists of the renderers under an object between a plain and an effect set.
 * Awake gives each renderer an id computed from its materials and builds the two lists for an id
 * not met before; SetMaterials later looks the lists up by that id. The lists live in one map
 * shared by all changers, so a renderer entry holds just a reference and an id.
 */
#include "game/equipment/material_changer.h"

#include <functional>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Vornholt {

namespace {

// Lives for the whole run: a later changer meeting the same materials reuses
// the first one's variants.
std::unordered_map<int32_t, MaterialChanger::MaterialSetup>& SharedSetups() {
    static std::unordered_map<int32_t, MaterialChanger::MaterialSetup> setups;
    return setups;
}

}  // namespace

int32_t MaterialChanger::CalculateRendererId(const eng::MeshRenderer& renderer) {
    // Null slots add nothing, so a renderer without materials gets id 0.
    uint32_t sum = 0;  // wraps like the 32-bit sum it stands for
    for (const auto& m : renderer.SharedMaterials())
        if (m) sum += static_cast<uint32_t>(std::hash<const eng::Material*>{}(m.get()) / 2);
    return static_cast<int32_t>(sum);
}

size_t MaterialChanger::SharedSetupCount() {
    return SharedSetups().size();
}

void MaterialChanger::Awake() {
    std::vector<eng::MeshRenderer*> renderers;
    GetGameObject().GetComponentsInChildren(renderers, true);
    auto& setups = SharedSetups();
    for (eng::MeshRenderer* r : renderers) {
        const int32_t id = CalculateRendererId(*r);
        // Once an id is known, this changer's own outline and highlight settings have no effect on
        // its variants.
        if (!setups.contains(id)) {
            MaterialSetup setup;
            setup.DefaultMaterials = r->SharedMaterials();
            for (const auto& m : setup.DefaultMaterials) {
                // Null slots, and all slots when both effects are off, keep the original entry, so
                // both lists stay the same length and line up slot by slot.
                if (!m || (!m_EnableOutline && !m_EnableHighlight)) {
                    setup.MaterialsWithEffects.push_back(m);
                    continue;
                }
                auto copy = m->Clone(m->Name() + "_WithEffects");
                // An effect that is off is written as 0 rather than left at the source material's
                // value.
                copy->SetFloat(m_OutlineWidthProperty, m_EnableOutline ? m_OutlineWidth : 0.0f);
                copy->SetFloat(m_HighlightStrengthProperty, m_EnableHighlight ? 1.0f : 0.0f);
                setup.MaterialsWithEffects.push_back(std::move(copy));
            }
            setups.emplace(id, std::move(setup));
        }
        m_Renderers.push_back({eng::Ref<eng::MeshRenderer>(r), id});
    }
    SetDefaultMaterial();
}

void MaterialChanger::SetMaterials(bool withEffects) {
    const auto& setups = SharedSetups();
    for (const RendererSetup& s : m_Renderers) {
        eng::MeshRenderer* r = s.Renderer.Get();
        const auto it = setups.find(s.Id);
        // Skips a renderer that no longer exists. Before Awake the list is empty and the call does
        // nothing.
        if (!r || it == setups.end()) continue;
        r->SetMaterials(withEffects ? it->second.MaterialsWithEffects : it->second.DefaultMaterials);
    }
}

}  // namespace Vornholt
