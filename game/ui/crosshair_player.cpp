/*
 * Polls the velocity at the fixed step and starts a tween just when moving and standing still
 * swap. isChange records the size last asked for, not whether the tween has finished.
 */
#include "game/ui/crosshair_player.h"

#include <glm/geometric.hpp>

#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace Tarnwick {

void CrosshairPlayer::Start() {
    if (crosshairBack) crosshairBack->SetSizeDelta(minSize);
}

void CrosshairPlayer::FixedUpdate() {
    const glm::vec3 velocity = playerVelocity ? playerVelocity() : glm::vec3(0.0f);
    // Comparing squares avoids a root: 0.2 means a speed of about 0.45.
    const bool moving = glm::dot(velocity, velocity) > kMovingSqrSpeed;
    if (moving && !isChange) {
        ResizeTo(maxSize);
        isChange = true;
    } else if (!moving && isChange) {
        ResizeTo(minSize);
        isChange = false;
    }
}

// The new size takes over from a change still under way.
void CrosshairPlayer::ResizeTo(const glm::vec2& size) {
    if (!crosshairBack) return;
    eng::Tween::Kill(*crosshairBack);
    eng::UITween::SizeDelta(*crosshairBack, size, timeLerp);
}

}  // namespace Tarnwick
