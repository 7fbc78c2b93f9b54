/*
 * Init starts the one-time first advertisement, while Update runs the repeating timer
 * independently of it.
 */
#include "game/ads/ads_control.h"

#include "engine/core/time.h"
#include "engine/store/prefs.h"

namespace Tarnwick {

void AdsControl::Init() {
    if (!showAdsStart) return;
    // Cleared before anything else, so a second Init cannot start a second wait.
    showAdsStart = false;
    if (eng::Prefs::GetInt(kShowStartKey, 0) > 0) return;
    StartRoutine(ShowFirstAdLater());
}

eng::Routine AdsControl::ShowFirstAdLater() {
    m_FirstAdPending = true;
    co_await eng::WaitSeconds{kFirstAdSeconds};
    m_FirstAdPending = false;
    // Stored only after the wait, so a game left earlier gets its first advertisement next time.
    eng::Prefs::SetInt(kShowStartKey, kShownStart);
    if (links.showAd) links.showAd();
}

void AdsControl::Update() {
    timerAds += eng::Time::DeltaTime();
    if (timerAds > delayAds) {
        timerAds = 0.0f;
        if (links.showAd) links.showAd();
    }
}

}  // namespace Tarnwick
