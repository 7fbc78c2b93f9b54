#pragma once
// Decides when interstitials show: once per installation, 15 s into the first
// game, and then every `delayAds` seconds of play. Both run on the game
// clock, so a paused game (time scale 0) stands them still.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

struct AdsControlLinks {
    Vornholt::Delegate<void()> showAd;  // AdsShow.ShowAd
};

class AdsControl : public eng::Component {
public:
    static constexpr const char* kShowStartKey = "showStart";
    static constexpr int kShownStart = 2;
    static constexpr float kFirstAdSeconds = 15.0f;

    float delayAds = 120.0f;
    float timerAds = 0.0f;
    bool showAdsStart = true;
    std::string adRewUnitId;

    AdsControlLinks links;

    void Init();
    bool FirstAdPending() const { return m_FirstAdPending; }

    void Update() override;

private:
    eng::Routine ShowFirstAdLater();

    bool m_FirstAdPending = false;
};

}  // namespace Tarnwick
