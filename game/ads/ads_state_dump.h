#pragma once
// "ads" in the state dump: the service (started, start-up retries, fill),
// each format's status and what happened to it, the card, and the game
// scene's interstitial timer (null before the first advertising object).
namespace eng {
class LocalAdProvider;
class StateDump;
}  // namespace eng

namespace Tarnwick {

void RegisterAdsState(eng::StateDump& dump, const eng::LocalAdProvider& provider);

}  // namespace Tarnwick
