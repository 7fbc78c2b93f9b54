#pragma once
// One info message row: icon and text. Released, it pops open sideways,
// rises 250 units after 1.25 s, fades out after 1.3 s and is free again
// after 3 s, back at its resting place and hidden.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Tarnwick {

class InfoMsg : public eng::Component {
public:
    static constexpr float kOpenSeconds = 1.0f;
    static constexpr float kRiseDelay = 1.25f;
    static constexpr float kRise = 250.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeDelay = 1.3f;
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kFreeAfter = 3.0f;

    eng::Ref<eng::Image> backImg;
    eng::Ref<eng::Image> iconItem;
    eng::Ref<eng::Text> nameMsg;
    eng::Ref<eng::RectTransform> curTransform;
    glm::vec3 startPos{0.0f};
    bool isReady = false;
    bool isPushed = false;

    void Init(const std::string& name, const eng::SpriteRef& iconSprite);
    void PushMsg();
    void ReactivatePush();
    void FadeMsg(float dx);

    // The resting place is taken as soon as the row exists, before any release can move it.
    void Awake() override;

private:
    eng::Transform& Row();
    void StopTweens();
};

}  // namespace Tarnwick
