/*
 * Polls the provider each frame until a format is showing, then opens the card, stops the clock
 * and counts down in real time. Close hides the card, puts the time scale back and reports whether
 * the countdown had run out.
 */
#include "game/ads/ad_card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/ui/screen_framework/listen_click.h"

namespace Tarnwick {

using eng::AdFormat;
using eng::AdStatus;

void AdCard::Start() {
    ListenClick(btnClose, *this, &AdCard::Close);
    ListenClick(btnLearnMore, *this, &AdCard::LearnMore);
}

void AdCard::Update() {
    if (!provider) return;
    if (!m_Shown) {
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
            if (provider->Status(format) == AdStatus::Showing) {
                Open(format);
                break;
            }
        return;
    }
    // Open sets the time scale to 0, so only the unscaled delta still moves the countdown.
    if (m_SecondsLeft > 0.0f) {
        m_SecondsLeft = std::max(0.0f, m_SecondsLeft - eng::Time::UnscaledDeltaTime());
        ShowCountdown();
    }
}

void AdCard::Open(AdFormat format) {
    m_Shown = true;
    m_Format = format;
    m_SecondsLeft = format == AdFormat::Rewarded ? rewardedSeconds : interstitialSeconds;
    // No real second equals -1, so ShowCountdown refreshes the label and the close button even
    // when the last card ended on the same number.
    m_ShownWhole = -1;
    // The game stands still under the card, as it would under a real one.
    m_TimeScaleBefore = eng::Time::TimeScale();
    eng::Time::SetTimeScale(0.0f);
    if (txtTitle)
        txtTitle->SetText(format == AdFormat::Rewarded ? "Rewarded advertisement" : "Advertisement");
    if (canvas) canvas->SetEnabled(true);
    ShowCountdown();
}

void AdCard::ShowCountdown() {
    // Rounds up, so 4.2 s left reads 5 and 0.3 s reads 1; 0, which brings the close button, comes
    // only when no time is left.
    const int whole = static_cast<int>(std::ceil(m_SecondsLeft));
    if (whole == m_ShownWhole) return;
    m_ShownWhole = whole;
    if (btnClose) btnClose->GetGameObject().SetActive(whole == 0);
    if (!txtCountdown) return;
    if (whole == 0) {
        txtCountdown->SetText(m_Format == AdFormat::Rewarded ? "Reward earned" : "");
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "Close in %d", whole);
    txtCountdown->SetText(text);
}

void AdCard::Close() {
    if (!m_Shown) return;
    m_Shown = false;
    if (canvas) canvas->SetEnabled(false);
    // Leaving to the menu under the card already set the clock running.
    if (eng::Time::TimeScale() == 0.0f) eng::Time::SetTimeScale(m_TimeScaleBefore);
    if (provider) provider->Close(m_Format, m_SecondsLeft <= 0.0f);
}

// With a clock stopped at scale 1, this returns 1 and stores 0, so Close later writes 0 back.
float AdCard::HandOverPause(float current) {
    if (!m_Shown) return current;
    const float before = m_TimeScaleBefore;
    m_TimeScaleBefore = 0.0f;
    return before;
}

void AdCard::LearnMore() {
    if (m_Shown && provider) provider->Click(m_Format);
}

}  // namespace Tarnwick
