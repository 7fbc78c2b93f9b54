/*
 * Fills and plays one message row in two steps: Init stores the content and leaves the row
 * waiting, and PushMsg later shows and animates it.
 */
#include "game/ui/info_msg.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace Tarnwick {

void InfoMsg::Init(const std::string& name, const eng::SpriteRef& iconSprite) {
    isReady = false;
    isPushed = false;
    if (eng::Image* icon = iconItem.Get()) {
        icon->SetSprite(iconSprite);
        // No icon of that name: show none rather than a blank tile.
        icon->SetEnabled(!iconSprite.IsEmpty());
    }
    if (eng::Text* label = nameMsg.Get()) label->SetText(name);
}

void InfoMsg::PushMsg() {
    StopTweens();
    isPushed = true;
    eng::Transform& row = Row();
    // Set before activation, so the row never appears at full width before opening.
    row.SetLocalScale({0.0f, 1.0f, 1.0f});
    GetGameObject().SetActive(true);
    eng::Tween::LocalScaleX(row, 1.0f, kOpenSeconds).SetEase(eng::Ease::OutBack);
    eng::Tween::LocalMoveY(row, row.LocalPosition().y + kRise, kRiseSeconds)
        .SetDelay(kRiseDelay)
        .SetEase(eng::Ease::Linear);
    // The fade ends at 2.1 s and the rise at 2.25 s, both before the row is freed at 3 s.
    FadeOut(kFadeSeconds, kFadeDelay);
    FreeAfter(kFreeAfter);
}

}  // namespace Tarnwick
