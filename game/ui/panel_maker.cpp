/*
 * Creates panel widgets as named objects in the world given to the maker. Rect and Stretched make
 * a bare rectangle, Plate and Label put a graphic on one, and TextButton and Slider combine these
 * into whole controls. The returned references point at components of objects placed under the
 * given parent; the maker keeps no list of them.
 */
#include "game/ui/panel_maker.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/ui/hud_icons.h"
#include "game/ui/screen_framework/panel_view_builder.h"

namespace Tarnwick {

using glm::vec2;
using glm::vec4;

eng::RectTransform& PanelMaker::Rect(eng::Transform& parent, const std::string& name, vec2 anchor, vec2 pivot,
                                     vec2 position, vec2 size) {
    eng::RectTransform* rect = m_World.CreateObject(name, &parent)->AddComponent<eng::RectTransform>();
    rect->Place(anchor, pivot, position, size);
    return *rect;
}

eng::RectTransform& PanelMaker::Stretched(eng::Transform& parent, const std::string& name) {
    eng::RectTransform* rect = m_World.CreateObject(name, &parent)->AddComponent<eng::RectTransform>();
    rect->Stretch();
    return *rect;
}

eng::Image& PanelMaker::Plate(eng::RectTransform& rect, vec4 color, bool touchable) {
    eng::Image* image = rect.GetGameObject().AddComponent<eng::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(touchable);
    return *image;
}

// Forwards to the label helper of the pop-up panels, so both kinds of panel set up text alike,
// with touches off.
eng::Text& PanelMaker::Label(eng::RectTransform& rect, const std::string& text, float fontSize,
                             eng::TextAnchor alignment, vec4 color) {
    return PanelLabel(rect, text, fontSize, alignment, color);
}

// The position is that of the button's centre, as the pivot is fixed at the middle.
eng::Button& PanelMaker::TextButton(eng::Transform& parent, const std::string& name,
                                    const std::string& caption, vec2 anchor, vec2 position, vec2 size,
                                    vec4 color, eng::Text** label) {
    eng::RectTransform& rect = Rect(parent, name, anchor, vec2(0.5f), position, size);
    eng::Image& back = Plate(rect, color, true);
    eng::Button* button = rect.GetGameObject().AddComponent<eng::Button>();
    button->SetTargetGraphic(&back);
    // The caption gets a child of its own because the button's object already carries the plate.
    // It takes no touches, so a press on the letters reaches the plate behind.
    eng::Text& text =
        Label(Stretched(rect.GetTransform(), name + "Label"), caption, panel_style::kButtonFont);
    if (label) *label = &text;
    return *button;
}

// Stacks a touch strip, a thin track with its fill, and a handle. The strip is the one touchable
// plate, so a drag may start anywhere along it. It is as high as the handle, 84, which leaves (84
// - 22) / 2 = 31 units of touchable room above and below the track.
eng::Slider& PanelMaker::Slider(eng::Transform& parent, const std::string& name, vec2 anchor, vec2 position,
                                float width, float min, float max) {
    constexpr float kTrack = 22.0f;
    constexpr float kHandle = 84.0f;  // big enough for a thumb
    eng::RectTransform& rect = Rect(parent, name, anchor, vec2(0.5f), position, vec2(width, kHandle));
    Plate(rect, vec4(0.0f), true);  // the whole strip takes touches, not only the thin track
    eng::RectTransform& track =
        Rect(rect.GetTransform(), name + "Track", vec2(0.5f), vec2(0.5f), vec2(0.0f), vec2(width, kTrack));
    Plate(track, vec4(0.0f, 0.0f, 0.0f, 0.6f));
    // A child of the track, so the fill is as thin as the track and not as high as the strip.
    eng::RectTransform& fill = Stretched(track.GetTransform(), name + "Fill");
    Plate(fill, panel_style::kButton);
    // Spans the whole strip, so the handle's anchor is measured along the slider's full width. The
    // handle is built with its centre on the left end.
    eng::RectTransform& handleArea = Stretched(rect.GetTransform(), name + "HandleArea");
    eng::RectTransform& handle = Rect(handleArea.GetTransform(), name + "Handle", vec2(0.0f, 0.5f),
                                      vec2(0.5f), vec2(0.0f), vec2(kHandle));
    eng::Image& knob = Plate(handle, panel_style::kText);
    knob.SetSprite(hud_icons::kRound);
    eng::Slider* slider = rect.GetGameObject().AddComponent<eng::Slider>();
    slider->SetRange(min, max);
    slider->SetFillRect(&fill);
    slider->SetHandleRect(&handle);
    slider->SetTargetGraphic(&knob);
    return *slider;
}

}  // namespace Tarnwick
