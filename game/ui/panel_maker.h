#pragma once
// Building blocks for the full-screen panels (death, settings, menu, loader):
// rectangles, flat plates, labels and wide text buttons sized for a thumb on
// a landscape phone. Every object carries the name it is given, so scripts
// can press "btnRestart" or read "txtSaveStatus".
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/text.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Slider;
class Transform;
class World;
}  // namespace eng

namespace Tarnwick {

namespace panel_style {
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr glm::vec4 kPlate{0.07f, 0.11f, 0.16f, 0.92f};
inline constexpr glm::vec4 kButton{0.16f, 0.42f, 0.62f, 1.0f};
inline constexpr glm::vec4 kButtonGood{0.2f, 0.58f, 0.3f, 1.0f};
inline constexpr glm::vec4 kButtonQuiet{0.3f, 0.33f, 0.38f, 1.0f};
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 0.96f};
inline constexpr glm::vec4 kTitle{1.0f, 0.86f, 0.4f, 1.0f};
inline constexpr float kButtonHeight = 120.0f;  // canvas units of the 1920x1080 reference screen
inline constexpr float kButtonFont = 46.0f;
}  // namespace panel_style

class PanelMaker {
public:
    explicit PanelMaker(eng::World& world) : m_World(world) {}

    eng::RectTransform& Rect(eng::Transform& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
    eng::RectTransform& Stretched(eng::Transform& parent, const std::string& name);
    // A solid plate; `touchable` plates swallow the touches that reach them.
    eng::Image& Plate(eng::RectTransform& rect, glm::vec4 color, bool touchable = false);
    eng::Text& Label(eng::RectTransform& rect, const std::string& text, float fontSize,
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                     glm::vec4 color = panel_style::kText);
    // A wide button with a centred caption (a child named name + "Label"), handed out through `label`.
    eng::Button& TextButton(eng::Transform& parent, const std::string& name, const std::string& caption,
                            glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                            glm::vec4 color = panel_style::kButton, eng::Text** label = nullptr);
    // A horizontal slider over [min, max] with a fill and a round handle.
    eng::Slider& Slider(eng::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        float width, float min, float max);

private:
    eng::World& m_World;
};

}  // namespace Tarnwick
