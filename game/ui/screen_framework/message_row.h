#pragma once
// What the pooled message rows share: their back, icon and label, the
// resting place a release starts from, and the hand-back that puts a row
// there again, hidden and ready for the next message.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Tarnwick {

class MessageRow : public eng::Component {
public:
    eng::Ref<eng::Image> backImg;
    eng::Ref<eng::Image> iconItem;
    eng::Ref<eng::Text> nameMsg;
    eng::Ref<eng::RectTransform> curTransform;
    glm::vec3 startPos{0.0f};
    bool isReady = false;
    bool isPushed = false;

    void ReactivatePush();
    void FadeMsg(float dx);

    // The resting place is taken as soon as the row exists: its first
    // release can come before its first Start, and the rise would already
    // have moved it.
    void Awake() override;

protected:
    eng::Transform& Row();
    // A second release of a row still on screen starts it over.
    void StopTweens();
    void FadeOut(float seconds, float delay);
    // Times the release and hands the row back when it ends.
    void FreeAfter(float seconds);
    // A graphic a row has beyond the shared ones, faded and reset with them.
    virtual eng::Graphic* ExtraGraphic() const { return nullptr; }

private:
    template <class F>
    void ForEachGraphic(F&& f) const;
};

}  // namespace Tarnwick
