#pragma once
// The in-game advertising service's advertisement: a full-screen card over
// everything, with a countdown and then a close button. It shows whatever
// the service reports as showing, pauses the game meanwhile and tells the
// service when the player closes it (watched to the end or not) or taps it.
#include "engine/ads/local_ad_provider.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Tarnwick {

class AdCard : public eng::Component {
public:
    eng::LocalAdProvider* provider = nullptr;
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 5.0f;

    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Text> txtTitle, txtCountdown;
    eng::Ref<eng::Button> btnClose, btnLearnMore;

    bool Shown() const { return m_Shown; }
    eng::AdFormat Format() const { return m_Format; }
    float SecondsLeft() const { return m_SecondsLeft; }

    // Closes early or after the countdown (as the close button does, which
    // only shows once the countdown is over).
    void Close();
    void LearnMore();
    // The app went to the background under the card and comes back under the
    // pause screen: closing the card then leaves the game paused, and the
    // clock the card stopped is handed on (`current` when no card shows).
    float HandOverPause(float current);

    void Start() override;
    void Update() override;

private:
    void Open(eng::AdFormat format);
    void ShowCountdown();

    eng::AdFormat m_Format = eng::AdFormat::Interstitial;
    float m_SecondsLeft = 0.0f;
    float m_TimeScaleBefore = 1.0f;
    int m_ShownWhole = -1;  // the whole second on the label, so the text is set once a second
    bool m_Shown = false;
};

}  // namespace Tarnwick
