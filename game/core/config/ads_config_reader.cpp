/*
 * Fills the advertising settings from a JSON object and reports malformed identifiers. The three
 * strings are all read first and then checked for length and alphabet, and the numbers are read
 * under a rule for their range. A failed token check adds a report but leaves the value in the
 * output, so the caller has to act on the reports.
 */
#include <algorithm>
#include <cctype>

#include "game/core/config/config_readers.h"

namespace Tarnwick {

namespace {

// Names the problem without echoing the value: the key is a secret.
void CheckToken(JsonObjectReader& root, std::string_view key, const std::string& value, size_t length,
                bool (*allowed)(char), std::string_view what) {
    if (value.empty()) return;  // reported as missing or mistyped already
    // The report gives lengths alone: a 15-character unit id yields "expected 16 lowercase
    // hexadecimal digits, got 15 characters". A wrong character in an id of the right length
    // reports 16.
    if (value.size() != length || !std::all_of(value.begin(), value.end(), allowed))
        root.Report(key, "expected " + std::to_string(length) + " " + std::string(what) + ", got " +
                             std::to_string(value.size()) + " characters");
}

bool IsLetterOrDigit(char c) {
    // isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool IsLowerHex(char c) {
    // Uppercase A to F is refused, so an id pasted in capitals is reported.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

void ReadAdsConfig(JsonObjectReader& root, AdsConfig& out) {
    root.Read("sdkKey", out.sdkKey);
    root.Read("interstitialUnitId", out.interstitialUnitId);
    root.Read("rewardedUnitId", out.rewardedUnitId);
    CheckToken(root, "sdkKey", out.sdkKey, AdsConfig::kSdkKeyLength, IsLetterOrDigit, "letters and digits");
    CheckToken(root, "interstitialUnitId", out.interstitialUnitId, AdsConfig::kUnitIdLength, IsLowerHex,
               "lowercase hexadecimal digits");
    CheckToken(root, "rewardedUnitId", out.rewardedUnitId, AdsConfig::kUnitIdLength, IsLowerHex,
               "lowercase hexadecimal digits");
    // Must be above zero, unlike the durations below, where zero is allowed and means no wait.
    root.Read("delayAds", out.delayAds, NumberRule::Positive);
    root.Read("showAdsStart", out.showAdsStart);
    root.Read("initSeconds", out.initSeconds, NumberRule::NonNegative);
    root.Read("loadSeconds", out.loadSeconds, NumberRule::NonNegative);
    root.Read("timeoutSeconds", out.timeoutSeconds, NumberRule::NonNegative);
    root.Read("interstitialSeconds", out.interstitialSeconds, NumberRule::NonNegative);
    root.Read("rewardedSeconds", out.rewardedSeconds, NumberRule::NonNegative);
}

}  // namespace Tarnwick
