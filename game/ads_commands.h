#pragma once
// The "ads" console command: whether the in-game advertising service's
// loads succeed, fail or time out, whether it starts at all, and asking for
// an advertisement as the game does.
namespace eng {
class Console;
class LocalAdProvider;
}  // namespace eng

namespace Tarnwick {

void RegisterAdsCommands(eng::Console& console, eng::LocalAdProvider& provider);

}  // namespace Tarnwick
