#pragma once
// What the shark asks of the rest of the game: the player's damage, the
// HUD's target panel and the sound manager's "other" clips. The scene's
// wiring step points them at the game controller; unwired links do nothing.
#include <string>

#include "game/framework/delegate.h"

namespace Tarnwick {

struct SharkLinks {
    Vornholt::Delegate<void(float amount)> onDamage;                          // GameController.OnDamage
    Vornholt::Delegate<void(float fraction)> setTargetValue;                  // GameController.SetTargetValue
    Vornholt::Delegate<void(bool show, const std::string& name)> updTargetStat;  // GameController.UpdTargetStat
    Vornholt::Delegate<void(int clip, float volume)> playSoundOther;          // SoundManager.PlaySoundOther
    Vornholt::Delegate<void(const std::string& text)> subtitle;               // GameController.Subtitle
};

}  // namespace Tarnwick
