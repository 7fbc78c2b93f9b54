#pragma once
// The HUD's side of the colour-blind mode: the bars switch to a palette that
// red/green colour blindness tells apart and gain quarter notches, and while
// a piece is being placed a mark under the crosshair says by its shape
// whether it may go there (a tick) or not (a cross), as well as the
// preview's colour. It notices a changed setting by its generation.
#include <array>
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Tarnwick {

class PlayerBuilder;

class AccessibleHud : public eng::Component {
public:
    struct Bar {
        eng::Ref<eng::Image> fill;
        glm::vec4 colour{1.0f};      // the usual one
        glm::vec4 safeColour{1.0f};  // in colour-blind mode
    };
    static constexpr int kBars = 4;  // health, food, oxygen, experience
    std::array<Bar, kBars> bars;
    std::array<eng::Ref<eng::GameObject>, kBars> notches;  // each bar's notch overlay
    eng::Ref<eng::Image> buildMark;
    PlayerBuilder* builder = nullptr;  // set by the scene's wiring

    // "allowed", "blocked" or "" (not shown).
    const char* BuildMarkState() const { return m_MarkState; }

    void Update() override;

private:
    void ApplyPalette(bool safe);
    void UpdBuildMark(bool safe);

    uint32_t m_Generation = 0;
    const char* m_MarkState = "";
};

}  // namespace Tarnwick
