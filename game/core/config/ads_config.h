#pragma once
// Advertising: the service's key and ad unit ids (settings, never in the
// code), how often interstitials come, and the timing of the in-game
// advertising service and its cards.
#include <string>

namespace Tarnwick {

struct AdsConfig {
    static constexpr size_t kSdkKeyLength = 86;  // letters and digits
    static constexpr size_t kUnitIdLength = 16;  // lowercase hexadecimal digits

    std::string sdkKey;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    float delayAds = 120.0f;   // seconds of play between interstitials
    bool showAdsStart = true;  // the first game of an installation shows one 15 s in
    // The in-game service: seconds to start, to load one, before a load times out.
    float initSeconds = 0.2f;
    float loadSeconds = 1.0f;
    float timeoutSeconds = 5.0f;
    // Seconds before a card can be closed.
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 5.0f;
};

}  // namespace Tarnwick
