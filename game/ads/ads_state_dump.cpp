/*
 * Adds an "ads" section to the state dump, gathered afresh each time the dump runs. It joins three
 * sources: the provider's live status, the counters and settings of AdsShow, and the card and
 * interstitial timer where they exist. A part that is absent is written as null, so its key is
 * still there for readers.
 */
#include "game/ads/ads_state_dump.h"

#include <nlohmann/json.hpp>

#include "engine/ads/local_ad_provider.h"
#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/ads/ad_card.h"
#include "game/ads/ads_control.h"
#include "game/ads/ads_show.h"

namespace Tarnwick {

namespace {

using eng::AdFormat;

// Puts the provider's present status beside the event totals AdsShow has kept. With loadsAsked 3,
// loaded 1 and loadFailed 1, for example, one request has had no result counted.
nlohmann::json FormatState(const eng::LocalAdProvider& provider, const AdsShow& ads, AdFormat format) {
    const AdsShow::FormatCounts& c = ads.Counts(format);
    return {{"status", eng::AdStatusName(provider.Status(format))},
            {"loadsAsked", c.loadsAsked},
            {"loaded", c.loaded},
            {"loadFailed", c.loadFailed},
            {"displayed", c.displayed},
            {"hidden", c.hidden},
            {"displayFailed", c.displayFailed},
            {"clicked", c.clicked},
            {"rewardsReceived", c.rewardsReceived}};
}

}  // namespace

void RegisterAdsState(eng::StateDump& dump, const eng::LocalAdProvider& provider) {
    // The callback keeps a reference to the provider, which must therefore live as long as the
    // dump can run. AdsShow is looked up inside instead, because it may not exist yet at
    // registration.
    dump.Add("ads", [&provider](nlohmann::json& root) {
        const AdsShow* ads = AdsShow::Existing();
        if (!ads) {
            root["ads"] = nullptr;
            return;
        }
        nlohmann::json out = {{"initialized", provider.IsInitialized()},
                              {"initRetries", ads->InitRetries()},
                              {"formatsSetUp", ads->FormatsSetUp()},
                              {"retryAttempt", ads->retryAttempt},
                              {"fill", eng::AdFillName(provider.Fill())},
                              {"interstitial", FormatState(provider, *ads, AdFormat::Interstitial)},
                              {"rewarded", FormatState(provider, *ads, AdFormat::Rewarded)}};
        // EnsureAds puts the card on the same object as AdsShow, so no search of the world is
        // needed.
        const AdCard* card = ads->GetGameObject().GetComponent<AdCard>();
        out["card"] = card ? nlohmann::json{{"shown", card->Shown()},
                                            {"format", eng::AdFormatName(card->Format())},
                                            {"secondsLeft", card->SecondsLeft()}}
                           : nlohmann::json(nullptr);
        // AdsControl is a separate component found through the current world, so both the world
        // and the component are checked before use.
        const eng::World* world = eng::World::Current();
        const AdsControl* control = world ? world->FindObjectOfType<AdsControl>() : nullptr;
        out["control"] = control ? nlohmann::json{{"timerAds", control->timerAds},
                                                  {"delayAds", control->delayAds},
                                                  {"firstAdPending", control->FirstAdPending()}}
                                 : nlohmann::json(nullptr);
        root["ads"] = std::move(out);
    });
}

}  // namespace Tarnwick
