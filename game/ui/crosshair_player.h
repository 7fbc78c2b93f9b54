#pragma once
// The crosshair: it widens while the player moves and narrows back when the
// player stands still, one size tween per change.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

class CrosshairPlayer : public eng::Component {
public:
    static constexpr float kMovingSqrSpeed = 0.2f;

    eng::Ref<eng::RectTransform> crosshairBack;
    glm::vec2 maxSize{0.0f};
    float timeLerp = 0.0f;
    glm::vec2 minSize{0.0f};
    bool isChange = false;  // widened
    eng::Ref<eng::Image> leftImg, rightImg, centerImg;
    // The player movement's velocity (GameController.playerMove); wired by
    // the scene, unwired reads as standing still.
    Vornholt::Delegate<glm::vec3()> playerVelocity;

    void Start() override;
    void FixedUpdate() override;

private:
    void ResizeTo(const glm::vec2& size);
};

}  // namespace Tarnwick
