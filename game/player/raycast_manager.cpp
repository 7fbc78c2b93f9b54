/*
 * Finds what the player looks at and drives the two HUD buttons that act on it. UpdRaycast is the
 * per-frame entry: it casts the take ray on some frames, then places and scales the take button,
 * and does the same for the interact target, whose scaling is left to a tween. Each ray changes
 * the shown flag only when a target appears or is lost, and the target reference is cleared when
 * the shrink ends rather than when the ray misses. GetItem and GetInteractTarget read those
 * references, so they still answer while a button is shrinking.
 */
#include "game/player/raycast_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/building/interact_build.h"
#include "game/ocean/box_item.h"

namespace Tarnwick {

namespace {

// A missing button becomes a null rectangle, which Init accepts and the later steps check for.
eng::RectTransform* ButtonRect(eng::Button* button) {
    return button ? button->GetGameObject().GetComponent<eng::RectTransform>() : nullptr;
}

}  // namespace

void RaycastManager::Init(eng::Button* takeButton, eng::Button* interactButton) {
    Init(ButtonRect(takeButton), ButtonRect(interactButton));
}

void RaycastManager::Init(eng::RectTransform* takeButton, eng::RectTransform* interactButton) {
    rect = takeButton;
    rectInteract = interactButton;
    // Kept before FollowOnScreen first moves the button, as PinInteract needs the layout position
    // to put it back.
    if (interactButton) m_InteractHome = interactButton->AnchoredPosition();
    if (takeButton) takeButton->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (interactButton) interactButton->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void RaycastManager::UpdRaycast() {
    eng::Camera* cam = worldCam.Get();
    if (!cam) return;
    const int64_t frame = eng::Time::FrameCount();
    // The rays run on frames 0, 3, 6 and 0, 2, 4, so both fall on every sixth frame. The buttons
    // are still placed each frame, which keeps them on a moving target between casts.
    if (frame % kTakeRayEvery == 0) CastTakeRay();

    eng::RectTransform* take = rect.Get();
    eng::GameObject* target = targetObj.Get();
    // The second condition keeps the button on its target through the shrink, when isShowedObj is
    // already false.
    if ((isShowedObj || !isComplete) && take && target)
        FollowOnScreen(*take, target->GetTransform().Position());
    if (!isComplete) AnimateTakeButton(eng::Time::DeltaTime());

    if (frame % kInteractRayEvery == 0) CastInteractRay();
    eng::RectTransform* interact = rectInteract.Get();
    // A pinned target (the boat under the rider) keeps the button in its
    // place on the HUD rather than following a point out of the view.
    if (eng::GameObject* box = targetObjInt.Get(); box && interact && !m_Pinned)
        FollowOnScreen(*interact, box->GetTransform().Position() + eng::kUp * kInteractLift);
}

void RaycastManager::CastTakeRay() {
    const eng::Ray ray = worldCam->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    eng::RaycastHit hit;
    // The animation starts from the scale the button has now, so a target lost halfway through the
    // grow shrinks from there without a jump.
    const glm::vec3 scale = rect ? rect->GetTransform().LocalScale() : glm::vec3(0.0f);
    if (eng::Physics::Raycast(ray, hit, rayLength, layerMask, eng::QueryTriggerInteraction::Ignore)) {
        targetObj = hit.gameObject;
        // Looking from one pickup straight to another only swaps targetObj; the button stays grown
        // and the animation does not restart.
        if (!isShowedObj) {
            targetScale = glm::vec3(1.0f);
            isComplete = false;
            isShowedObj = true;
            oldScale = scale;
            currentLerpTime = 0.0f;
        }
    } else if (isShowedObj) {
        // targetObj is kept here on purpose: AnimateTakeButton clears it once the button has
        // shrunk.
        isShowedObj = false;
        isComplete = false;
        oldScale = scale;
        currentLerpTime = 0.0f;
        targetScale = glm::vec3(0.0f);
    }
}

void RaycastManager::AnimateTakeButton(float dt) {
    currentLerpTime = std::min(currentLerpTime + dt, lerpTimeRotate);
    // With lerpTimeRotate 0.35, a grow from 0 is at scale 0.5 after 0.175 seconds. A time of zero
    // or less jumps straight to the target scale instead of dividing by it.
    const float t = lerpTimeRotate > 0.0f ? std::clamp(currentLerpTime / lerpTimeRotate, 0.0f, 1.0f) : 1.0f;
    const glm::vec3 scale = oldScale + (targetScale - oldScale) * t;
    if (eng::RectTransform* take = rect.Get()) take->GetTransform().SetLocalScale(scale);
    if (isShowedObj) {
        // Finishing at a threshold avoids waiting for an exact float value. It works on the
        // computed scale, so the state also completes, and a lost target is cleared, when there is
        // no button.
        if (scale.x > kGrownScale) isComplete = true;
    } else if (scale.x < kShrunkScale) {
        isComplete = true;
        targetObj = nullptr;
    }
}

void RaycastManager::CastInteractRay() {
    const eng::Ray ray = worldCam->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    eng::RaycastHit hit;
    eng::RectTransform* interact = rectInteract.Get();
    // A pinned target wins and skips the ray altogether.
    eng::GameObject* found = m_Pinned.Get();
    if (!found && eng::Physics::Raycast(ray, hit, interactLength, layerInteract) && hit.gameObject)
        found = InteractiveOf(*hit.gameObject);
    if (found) {
        targetObjInt = found;
        if (!isShowedInteract) {
            isShowedInteract = true;
            // A grow that starts while the shrink runs must not lose the target when the shrink ends.
            m_InteractScale.Kill();
            if (interact)
                m_InteractScale =
                    eng::Tween::LocalScale(interact->GetTransform(), 1.0f, kInteractScaleSeconds);
        }
    } else if (isShowedInteract) {
        isShowedInteract = false;
        // Stops a grow still in progress, so two tweens do not write the same scale.
        m_InteractScale.Kill();
        if (interact) {
            m_InteractScale = eng::Tween::LocalScale(interact->GetTransform(), 0.0f, kInteractScaleSeconds)
                                  .OnComplete([self = eng::Ref<RaycastManager>(this)] {
                                      // The tween may finish after this component is gone, so the
                                      // callback goes through a Ref and does nothing if it has
                                      // become null.
                                      if (RaycastManager* ray = self.Get()) ray->targetObjInt = nullptr;
                                  });
        } else {
            // Without a button there is no shrink to wait for, so the target goes at once.
            targetObjInt = nullptr;
        }
    }
}

// Only what can be used: a floor or a wall on the pieces' layer is no target.
eng::GameObject* RaycastManager::InteractiveOf(eng::GameObject& hit) {
    if (hit.GetComponent<BoxItem>()) return &hit;
    // The collider hit may be on a child of the piece. Returning the object that holds the
    // InteractBuild lets GetInteractTarget find the component there, since it looks on the target
    // object alone.
    InteractBuild* use = hit.GetComponentInParent<InteractBuild>();
    return use ? &use->GetGameObject() : nullptr;
}

// Does not show the button itself: the next interact ray picks up the pinned object and starts the
// grow. The button goes back to its home place because UpdRaycast stops moving it while something
// is pinned.
void RaycastManager::PinInteract(eng::GameObject* target) {
    m_Pinned = target;
    if (eng::RectTransform* interact = rectInteract.Get(); interact && target)
        interact->SetAnchoredPosition(m_InteractHome);
}

void RaycastManager::FollowOnScreen(eng::RectTransform& button, const glm::vec3& world) const {
    const glm::vec3 screen = worldCam->WorldToScreenPoint(world);
    const eng::Canvas* canvas = button.RootCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Screen pixels become canvas units: at scale factor 2, x 1900 becomes 950. On a canvas 960
    // wide, a button 100 wide is then held to 50..910 and ends at 910.
    glm::vec2 point = glm::vec2(screen) / scale;
    if (canvas) {
        // A target near the edge of the view must not push its button out of
        // reach of the thumb: keep the whole button on the screen.
        const glm::vec2 half = button.Size() * 0.5f;
        const glm::vec2 size = canvas->Size();
        // A button as large as the canvas would make the lower bound reach or pass the upper one,
        // so the clamp is skipped then.
        if (size.x > 2.0f * half.x && size.y > 2.0f * half.y) point = glm::clamp(point, half, size - half);
    }
    button.SetCanvasPosition(point);
}

ItemPickup& RaycastManager::GetItem() {
    if (eng::GameObject* target = targetObj.Get())
        if (ItemPickup* pickup = target->GetComponent<ItemPickup>()) {
            // Remembers the last real pickup; the placeholder path below leaves curPickup
            // unchanged.
            curPickup = pickup;
            return *pickup;
        }
    // Set up again on each fallback, because callers receive a changeable reference to this one
    // shared member.
    m_Placeholder.Init(0, "a");
    return m_Placeholder;
}

BoxItem* RaycastManager::GetBoxItem() const {
    return GetInteractTarget<BoxItem>();
}

void RaycastManager::ShowUIObj() {
    isShowedObj = true;
    if (rect) oldScale = rect->GetTransform().LocalScale();
}

void RaycastManager::HideUIObj() {
    isShowedObj = false;
    if (rect) oldScale = rect->GetTransform().LocalScale();
}

}  // namespace Tarnwick
