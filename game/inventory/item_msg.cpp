/*
 * Fills a message row and later sends it off. Init only sets the content and clears the state
 * flags, while PushMsg shows the row and starts its rise, its fade and its timed release.
 */
#include "game/inventory/item_msg.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace Tarnwick {

void ItemMsg::Init(const std::string& name, const eng::SpriteRef& iconSprite, int32_t quant) {
    isReady = false;
    isPushed = false;
    if (eng::Image* icon = iconItem.Get()) icon->SetSprite(iconSprite);
    if (eng::Text* label = nameMsg.Get()) label->SetText(name);
    if (eng::Text* label = quantityItems.Get()) label->SetText(std::to_string(quant));
}

void ItemMsg::PushMsg() {
    StopTweens();
    isPushed = true;
    GetGameObject().SetActive(true);
    eng::Transform& line = Row();
    eng::Tween::LocalMoveY(line, line.LocalPosition().y + kRise, kRiseSeconds).SetEase(eng::Ease::Linear);
    FadeOut(kFadeSeconds, kFadeDelay);
    // The release comes after both animations: the rise ends at 1.15 s and the fade at 0.4 + 0.8 =
    // 1.2 s.
    FreeAfter(kFreeAfter);
}

}  // namespace Tarnwick
