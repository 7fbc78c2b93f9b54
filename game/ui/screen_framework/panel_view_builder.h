#pragma once
// Builds the frame of a pop-up panel under the UI root: a screen object that
// dims and blocks the game behind it and fades as a whole, a plate in the
// middle that slides, its title, and a close button in the plate's corner
// big enough for a thumb. The caller adds its screen component to `root`
// and its widgets under `panel`. Sizes are canvas units; a panel up to 900
// high fits the shortest canvas of a wide phone.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/ui/screen_framework/sliding_panel.h"

namespace eng {
class Image;
}

namespace Tarnwick {

namespace panel_colors {
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kPlate{0.08f, 0.12f, 0.17f, 0.95f};
inline constexpr glm::vec4 kRow{0.16f, 0.21f, 0.27f, 1.0f};
inline constexpr glm::vec4 kButton{0.2f, 0.55f, 0.3f, 1.0f};
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 0.96f};
inline constexpr glm::vec4 kTitle{1.0f, 0.86f, 0.4f, 1.0f};
}  // namespace panel_colors

struct PanelView {
    eng::GameObject* root = nullptr;
    eng::Transform* panel = nullptr;
    eng::Text* title = nullptr;
};

// `slide` gets the close button, the panel and the fading group.
PanelView BuildPanelView(eng::World& world, eng::Transform& uiRoot, const std::string& screenName,
                         glm::vec2 panelSize, const std::string& title, SlidingPanel& slide);

// Small pieces for the panels' contents; every object carries its name.
eng::RectTransform& PanelRect(eng::World& world, eng::Transform& parent, const std::string& name,
                              glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
eng::Image& PanelImage(eng::RectTransform& rect, glm::vec4 color, const std::string& sprite = {},
                       bool touchable = false);
eng::Text& PanelLabel(eng::RectTransform& rect, const std::string& text, float fontSize,
                      eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                      glm::vec4 color = panel_colors::kText);
// A button with a plate and a centred caption.
eng::Button& PanelButton(eng::World& world, eng::Transform& parent, const std::string& name,
                         const std::string& caption, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                         glm::vec4 color = panel_colors::kButton);

}  // namespace Tarnwick
