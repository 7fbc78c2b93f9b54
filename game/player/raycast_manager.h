#pragma once
// What the player looks at: a ray from the centre of the view finds pickups
// (every third frame) and interactive buildings or floating debris (every
// second frame). A take button sits on the pickup and an interact button a
// little above the other target, following them on screen; both grow in when
// a target is found and shrink away when it is lost, keeping their target
// until they are gone, so a press during the shrink still acts on it. Only
// usable things are interact targets: debris boxes and interactive pieces.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/query_options.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/item_pickup.h"

namespace Tarnwick {

class BoxItem;
class InteractBuild;

class RaycastManager : public eng::Component {
public:
    static constexpr int kTakeRayEvery = 3;  // frames
    static constexpr int kInteractRayEvery = 2;
    static constexpr float kInteractLift = 0.35f;
    static constexpr float kInteractScaleSeconds = 0.4f;
    static constexpr float kGrownScale = 0.98f;
    static constexpr float kShrunkScale = 0.02f;

    eng::Ref<eng::Camera> worldCam;
    float rayLength = 1.5f;
    // The interact ray's reach: pieces stand on the deck, well below the eyes.
    float interactLength = 1.5f;
    eng::LayerMask layerMask = 0;
    eng::LayerMask layerInteract = 0;
    eng::Ref<eng::GameObject> targetObj;
    eng::Ref<eng::RectTransform> rect;
    eng::Ref<eng::GameObject> targetObjInt;
    eng::Ref<eng::RectTransform> rectInteract;
    bool isShowedObj = false;
    bool isShowedInteract = false;
    float currentLerpTime = 0.0f;
    float lerpTimeRotate = 0.35f;
    glm::vec3 targetScale{1.0f};
    glm::vec3 oldScale{0.0f};
    bool isComplete = true;
    eng::Ref<ItemPickup> curPickup;

    eng::Camera* WorldCam() const { return worldCam.Get(); }
    // The world camera's transform: where the player looks from.
    eng::Transform* ViewerTransform() const { return worldCam ? &worldCam->GetTransform() : nullptr; }

    // Takes the gameplay screen's take and interact buttons; both start hidden.
    // The take and interact buttons of the HUD.
    void Init(eng::Button* takeButton, eng::Button* interactButton);
    void Init(eng::RectTransform* takeButton, eng::RectTransform* interactButton);
    void UpdRaycast();

    // The pickup under the crosshair, or a placeholder holding nothing.
    ItemPickup& GetItem();
    // The component T on the interact target, or none.
    template <class T>
    T* GetInteractTarget() const {
        eng::GameObject* target = targetObjInt.Get();
        return target ? target->GetComponent<T>() : nullptr;
    }
    // A template so this header needs only the name of the building class.
    template <class T = InteractBuild>
    T* GetInteractBuild() const {
        return GetInteractTarget<T>();
    }
    BoxItem* GetBoxItem() const;

    // Keeps `target` as the interact target whatever the ray meets (the boat
    // while aboard, so the interact button is there to get off); null ends it.
    void PinInteract(eng::GameObject* target);
    // The object a hit belongs to if it can be used: a debris box, or the
    // object of the InteractBuild on it or above it; null otherwise.
    static eng::GameObject* InteractiveOf(eng::GameObject& hit);

    void ShowUIObj();
    void HideUIObj();

private:
    void CastTakeRay();
    void AnimateTakeButton(float dt);
    void CastInteractRay();
    void FollowOnScreen(eng::RectTransform& button, const glm::vec3& world) const;

    ItemPickup m_Placeholder{"a", 0};
    eng::Ref<eng::GameObject> m_Pinned;
    glm::vec2 m_InteractHome{0.0f};  // the interact button's place in the HUD's layout
    eng::TweenHandle m_InteractScale;
};

}  // namespace Tarnwick
