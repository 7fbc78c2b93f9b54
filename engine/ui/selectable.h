#pragma once
// What buttons and sliders share: the interactable switch, the pressed state
// and the tint of their target graphic (normal, pressed, disabled). A
// selectable inside a group that is not interactable behaves as disabled.
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

namespace eng {

class Graphic;

struct ColorBlock {
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    // Interactable itself and every group above it allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return m_Pressed; }

    // The graphic that shows the state; by default the one on this object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    // The tint for the current state; groupsAllow is the groups' interactable.
    glm::vec4 TintFor(bool groupsAllow) const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The target's tint changed.
    void MarkChanged() const;

    bool m_Interactable = true;
    bool m_Pressed = false;
    int m_PressPointer = 0;
    ColorBlock m_Colors;
    Ref<Graphic> m_Target;
};

}  // namespace eng
