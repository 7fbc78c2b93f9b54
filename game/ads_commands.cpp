/*
 * Turns the words of a typed "ads" line into calls on two objects: the advertising provider, whose
 * answers it sets, and the game's AdsShow, which it asks for an advertisement. The handler tests
 * the words in turn and answers with the usage text when none fits. It holds the provider by
 * reference, so the provider must outlive the registered command.
 */
#include "game/ads_commands.h"

#include <string>

#include "engine/ads/local_ad_provider.h"
#include "engine/automation/console.h"
#include "game/ads/ads_show.h"

namespace Tarnwick {

namespace {

using eng::CommandArgs;
using eng::CommandResult;

constexpr const char* kUsage = "ads fill fill|nofill|timeout | ads init ok|fail | ads show interstitial|rewarded";

CommandResult Show(const std::string& format) {
    AdsShow* ads = AdsShow::Existing();
    // Existing() can return null; "show" then fails with a hint, while "fill" and "init" work
    // without it.
    if (!ads) return CommandResult::Fail("no advertising yet (load the \"Game\" scene)");
    if (format == "interstitial") {
        ads->ShowAd();
        return CommandResult::Ok();
    }
    // Finding none ready still counts as Ok; the text tells the two outcomes apart.
    if (format == "rewarded") return CommandResult::Ok(ads->ShowAdReward() ? "shown" : "none ready, loading");
    return CommandResult::Usage(kUsage);
}

}  // namespace

void RegisterAdsCommands(eng::Console& console, eng::LocalAdProvider& provider) {
    console.Register("ads", kUsage,
                     "Sets how the in-game advertising service answers (loads that fill, find no "
                     "advertisement or time out; starting or never starting), or asks for an advertisement.",
                     [&provider](const CommandArgs& a) {
                         // a[0] is the command's own name, so "ads fill nofill" arrives as three
                         // words.
                         if (a.size() != 3) return CommandResult::Usage(kUsage);
                         if (a[1] == "fill") {
                             eng::AdFill fill;
                             if (!eng::ParseAdFill(a[2], fill)) return CommandResult::Usage(kUsage);
                             provider.SetFill(fill);
                             return CommandResult::Ok();
                         }
                         if (a[1] == "init" && (a[2] == "ok" || a[2] == "fail")) {
                             provider.SetCanInitialize(a[2] == "ok");
                             return CommandResult::Ok();
                         }
                         if (a[1] == "show") return Show(a[2]);
                         return CommandResult::Usage(kUsage);
                     });
}

}  // namespace Tarnwick
