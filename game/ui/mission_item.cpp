/*
 * Shows one mission row and plays the taking of its reward. Init stores the goal, reward and
 * number; SetTxt then picks the counting, complete or taken look, so it depends on the goal Init
 * has set. A tap runs BtnTakeAction, which starts the shrink and reports to the screen, and
 * SetTaked brings the row to its final look when the shrink ends.
 */
#include "game/ui/mission_item.h"

#include <algorithm>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/tween.h"
#include "game/ui/screen_framework/listen_click.h"
#include "game/ui/screen_missions.h"

namespace Tarnwick {

namespace {
constexpr glm::vec4 kDoneTint{0.1f, 0.83f, 0.1f, 0.1f};
constexpr glm::vec4 kCountingTint{1.0f, 0.0f, 0.07f, 0.1f};
}  // namespace

void MissionItem::Start() {
    ListenClick(btnTake, *this, &MissionItem::BtnTakeAction);
}

void MissionItem::Init(const std::string& descr, int32_t rewCoin, int32_t rewXP, int32_t amount,
                       const eng::SpriteRef& sprite, int32_t dx2) {
    totalActions = amount;
    expReward = rewXP;
    if (txtDescr) txtDescr->SetText(descr);
    if (coinReward) coinReward->SetText(std::to_string(rewCoin));
    if (xpReward) xpReward->SetText("+" + std::to_string(rewXP) + " XP");
    if (iconImg) iconImg->SetSprite(sprite);
    curDx = dx2;
}

void MissionItem::SetShown(eng::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

void MissionItem::SetTxt(int32_t amount, bool taked) {
    isTaked = taked;
    // Start from the counting look, so a row that was complete or taken before does not keep its
    // old button.
    SetShown(txtAmount.Get(), true);
    SetShown(btnTake.Get(), false);
    if (taked) {
        if (imgOverlay) imgOverlay->SetColor(kDoneTint);
        SetTaked();
    } else if (amount < totalActions) {
        if (imgOverlay) imgOverlay->SetColor(kCountingTint);
    } else {
        if (imgOverlay) imgOverlay->SetColor(kDoneTint);
        SetShown(txtAmount.Get(), false);
        SetShown(btnTake.Get(), true);
    }
    // The shown count is capped at the goal: 7 of 5 reads "5/5".
    if (txtAmount)
        txtAmount->SetText(std::to_string(std::min(amount, totalActions)) + "/" + std::to_string(totalActions));
    // Comes last because the branches above may have switched the text on.
    if (totalActions <= 1) SetShown(txtAmount.Get(), false);
}

void MissionItem::SetTaked() {
    if (eng::Button* button = btnTake.Get()) {
        // A tween still running would overwrite the scale set next. The scale goes back to 1 so
        // that the button has its full size if it is shown again.
        eng::Tween::Kill(button->GetTransform());
        button->GetTransform().SetLocalScale(glm::vec3(1.0f));
        button->GetGameObject().SetActive(false);
    }
    SetShown(txtAmount.Get(), totalActions > 1);
    if (eng::GameObject* price = priceGroup.Get()) {
        eng::Tween::Kill(price->GetTransform());
        price->GetTransform().SetLocalScale(glm::vec3(1.0f));
        price->SetActive(false);
    }
}

// The reward is stored before anything else, so a second tap during the
// shrink (or a second take in a later game) grants nothing.
void MissionItem::BtnTakeAction() {
    if (isTaked) return;
    // Set before the tweens start, since the button stays active until the shrink completes.
    isTaked = true;
    if (eng::GameObject* price = priceGroup.Get())
        eng::Tween::LocalScaleX(price->GetTransform(), 0.1f, kTakeShrinkSeconds).SetEase(eng::Ease::InOutSine);
    // The callback holds a Ref and checks it, because the row may be destroyed during the 0.35 s
    // of the shrink.
    if (eng::Button* button = btnTake.Get())
        eng::Tween::LocalScale(button->GetTransform(), 0.1f, kTakeShrinkSeconds)
            .OnComplete([self = eng::Ref<MissionItem>(this)] {
                if (self.Alive()) self->SetTaked();
            });
    if (ScreenMissions* s = screen.Get()) s->TakeReward(curDx, expReward);
}

}  // namespace Tarnwick
