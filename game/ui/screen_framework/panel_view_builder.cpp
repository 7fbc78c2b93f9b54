/*
 * Assembles a pop-up's frame from small helpers that each make one rectangle, image, label or
 * button. BuildPanelView creates a full-screen root, a centred plate under it, then the title and
 * the close button on the plate. Along the way it fills in the caller's SlidingPanel, so the same
 * object can later move the plate and fade the root. The returned view holds plain pointers into
 * the world's objects and owns none of them.
 */
#include "game/ui/screen_framework/panel_view_builder.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick {

namespace {
constexpr float kTitleFont = 52.0f;
constexpr float kTitleHeight = 90.0f;
constexpr float kCloseSize = 110.0f;
constexpr float kCaptionFont = 44.0f;
}  // namespace

eng::RectTransform& PanelRect(eng::World& world, eng::Transform& parent, const std::string& name,
                              glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    eng::RectTransform* rect = world.CreateObject(name, &parent)->AddComponent<eng::RectTransform>();
    rect->Place(anchor, pivot, position, size);
    return *rect;
}

eng::Image& PanelImage(eng::RectTransform& rect, glm::vec4 color, const std::string& sprite, bool touchable) {
    eng::Image* image = rect.GetGameObject().AddComponent<eng::Image>();
    image->SetColor(color);
    // An empty name means a flat plate that fills its rectangle in the given colour. Only a sprite
    // keeps its aspect, and the colour is then set on the sprite's image.
    if (!sprite.empty()) {
        image->SetSprite(sprite);
        image->SetPreserveAspect(true);
    }
    image->SetRaycastTarget(touchable);
    return *image;
}

eng::Text& PanelLabel(eng::RectTransform& rect, const std::string& text, float fontSize,
                      eng::TextAnchor alignment, glm::vec4 color) {
    eng::Text* label = rect.GetGameObject().AddComponent<eng::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetText(text);
    label->SetRaycastTarget(false);
    return *label;
}

// The caption is a centred child as large as the button itself. Labels take no touches, so the
// plate gets the presses made on the text.
eng::Button& PanelButton(eng::World& world, eng::Transform& parent, const std::string& name,
                         const std::string& caption, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                         glm::vec4 color) {
    eng::RectTransform& rect = PanelRect(world, parent, name, anchor, glm::vec2(0.5f), position, size);
    PanelImage(rect, color, {}, true);
    eng::Button* button = rect.GetGameObject().AddComponent<eng::Button>();
    eng::RectTransform& text = PanelRect(world, rect.GetTransform(), name + "Label", glm::vec2(0.5f),
                                         glm::vec2(0.5f), glm::vec2(0.0f), size);
    PanelLabel(text, caption, kCaptionFont);
    return *button;
}

PanelView BuildPanelView(eng::World& world, eng::Transform& uiRoot, const std::string& screenName,
                         glm::vec2 panelSize, const std::string& title, SlidingPanel& slide) {
    eng::RectTransform* root = world.CreateObject(screenName, &uiRoot)->AddComponent<eng::RectTransform>();
    root->Stretch();
    PanelImage(*root, panel_colors::kDim, {}, true);  // the game behind takes no touches
    // The group sits on the root, so fading it takes the dimming, the plate and all the widgets
    // under them together.
    slide.groupBack = root->GetGameObject().AddComponent<eng::CanvasGroup>();

    eng::RectTransform& panel = PanelRect(world, root->GetTransform(), screenName + "Panel", glm::vec2(0.5f),
                                          glm::vec2(0.5f), glm::vec2(0.0f), panelSize);
    PanelImage(panel, panel_colors::kPlate, {}, true);
    slide.panelBack = &panel;
    slide.startPanel = 0.0f;
    // Puts the plate just below a canvas 1080 high. For a panel 900 high this is -(900 + 1080) / 2
    // = -990, so its top edge lies at -990 + 450 = -540, the canvas's bottom edge.
    slide.endPanel = -(panelSize.y + 1080.0f) * 0.5f;
    slide.Rest();  // hidden until the screen's first show slides it in

    // The width leaves out the size of a close button on both sides, not just the right, so the
    // title stays centred on the plate.
    eng::RectTransform& caption = PanelRect(world, panel.GetTransform(), screenName + "Title", {0.5f, 1.0f},
                                            {0.5f, 1.0f}, {0.0f, -10.0f}, {panelSize.x - 2.0f * kCloseSize, kTitleHeight});
    eng::Text& titleText = PanelLabel(caption, title, kTitleFont, eng::TextAnchor::MiddleCenter, panel_colors::kTitle);
    // PanelButton places by the centre, so the offset is half the size plus a margin: 55 + 10 = 65
    // in from the top and right edges.
    slide.btnClose = &PanelButton(world, panel.GetTransform(), "btnClose" + screenName, "X", {1.0f, 1.0f},
                                  {-kCloseSize * 0.5f - 10.0f, -kCloseSize * 0.5f - 10.0f}, glm::vec2(kCloseSize),
                                  glm::vec4(0.6f, 0.16f, 0.14f, 1.0f));
    return {&root->GetGameObject(), &panel.GetTransform(), &titleText};
}

}  // namespace Tarnwick
