#pragma once
// One line of the item message list: icon, item name and count. Released, it
// rises 280 units over 1.15 s, fades out after 0.4 s and is free again after
// 1.3 s, back at its resting place and hidden.
#include <cstdint>
#include <string>

#include "engine/core/asset_ref.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/screen_framework/message_row.h"

namespace Tarnwick {

class ItemMsg : public MessageRow {
public:
    static constexpr float kRise = 280.0f;
    static constexpr float kRiseSeconds = 1.15f;
    static constexpr float kFadeDelay = 0.4f;
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kFreeAfter = 1.3f;

    eng::Ref<eng::Text> quantityItems;

    void Init(const std::string& name, const eng::SpriteRef& iconSprite, int32_t quant);
    void PushMsg();

protected:
    eng::Graphic* ExtraGraphic() const override { return quantityItems.Get(); }
};

}  // namespace Tarnwick
