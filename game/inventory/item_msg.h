#pragma once
// One line of the item message list: icon, item name and count. Released, it
// rises 280 units over 1.15 s, fades out after 0.4 s and is free again after
// 1.3 s, back at its resting place and hidden.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Tarnwick {

class ItemMsg : public eng::Component {
public:
    static constexpr float kRise = 280.0f;
    static constexpr float kRiseSeconds = 1.15f;
    static constexpr float kFadeDelay = 0.4f;
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kFreeAfter = 1.3f;

    eng::Ref<eng::Image> backImg;
    eng::Ref<eng::Image> iconItem;
    eng::Ref<eng::Text> nameMsg;
    eng::Ref<eng::Text> quantityItems;
    eng::Ref<eng::RectTransform> curTransform;
    glm::vec3 startPos{0.0f};
    bool isReady = false;
    bool isPushed = false;

    void Init(const std::string& name, const eng::SpriteRef& iconSprite, int32_t quant);
    void PushMsg();
    void ReactivatePush();
    void FadeMsg(float dx);

    // The resting place is taken as soon as the line exists: its first
    // release can come before its first Start, and the rise would already
    // have moved it.
    void Awake() override;

private:
    eng::Transform& Line();
    void StopTweens();
};

}  // namespace Tarnwick
