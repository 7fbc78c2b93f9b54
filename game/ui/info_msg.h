#pragma once
// One info message row: icon and text. Released, it pops open sideways,
// rises 250 units after 1.25 s, fades out after 1.3 s and is free again
// after 3 s, back at its resting place and hidden.
#include <string>

#include "engine/core/asset_ref.h"
#include "game/ui/screen_framework/message_row.h"

namespace Tarnwick {

class InfoMsg : public MessageRow {
public:
    static constexpr float kOpenSeconds = 1.0f;
    static constexpr float kRiseDelay = 1.25f;
    static constexpr float kRise = 250.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeDelay = 1.3f;
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kFreeAfter = 3.0f;

    void Init(const std::string& name, const eng::SpriteRef& iconSprite);
    void PushMsg();
};

}  // namespace Tarnwick
