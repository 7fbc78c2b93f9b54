#pragma once
// Base of everything the UI draws (images, text). A graphic fills its
// object's rectangle; with raycastTarget set, it is what pointer events hit.
// The drawn colour is the graphic's colour times the tint of the button or
// slider it belongs to and the alpha of the groups above it.
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh_writer.h"

namespace eng {

class Selectable;

class Graphic : public Component {
public:
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha);
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    RectTransform& Rect() const;

    // The selectable tint times the groups' alpha.
    glm::vec4 DrawTint(const GroupState& groups) const;
    // Adds this graphic's triangles for a rectangle of that frame.
    virtual void Fill(UIMeshWriter& out, const RectFrame& frame) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the graphic draws changed (see RectTransform::MarkChanged).
    void MarkChanged() const;

protected:
    Graphic() = default;

private:
    friend class Selectable;

    glm::vec4 m_Color{1.0f};
    bool m_RaycastTarget = true;
    mutable Ref<RectTransform> m_Rect;
    Ref<Selectable> m_TintSource;
};

}  // namespace eng
