#pragma once
// Switches every mesh renderer under its object between its own materials
// and a highlighted variant (an outline width and a highlight strength on
// copies of the materials). Variants are made once per combination of
// materials and shared by every changer in the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace Vornholt {

class MaterialChanger : public eng::Component {
public:
    struct RendererSetup {
        eng::Ref<eng::MeshRenderer> Renderer;
        int32_t Id = 0;
    };
    struct MaterialSetup {
        std::vector<std::shared_ptr<eng::Material>> DefaultMaterials;
        std::vector<std::shared_ptr<eng::Material>> MaterialsWithEffects;
    };

    // Set by the scene before Awake.
    bool m_EnableOutline = false;
    bool m_EnableHighlight = false;
    std::string m_OutlineWidthProperty = "_ASEOutlineWidth";
    float m_OutlineWidth = 0.0065f;
    std::string m_HighlightStrengthProperty = "_LineTransparency";

    void Awake() override;
    void SetDefaultMaterial() { SetMaterials(false); }
    void SetMaterialWithEffects() { SetMaterials(true); }
    void SetMaterials(bool withEffects);

    // Renderers with the same materials in the same order share an id.
    static int32_t CalculateRendererId(const eng::MeshRenderer& renderer);
    static size_t SharedSetupCount();

private:
    std::vector<RendererSetup> m_Renderers;
};

}  // namespace Vornholt
