#pragma once
// What the game needs of an advertising service: start it with a key and a
// user id, then per format load one advertisement by ad unit id, ask whether
// one is ready, show it and hear what happened to it. Events arrive on the
// main thread, from Tick or from the call that caused them.
#include <functional>
#include <string>

namespace eng {

enum class AdFormat { Interstitial, Rewarded };

enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    Clicked,
    Hidden,  // the player closed it
    DisplayFailed,
    RevenuePaid,     // rewarded only
    RewardReceived,  // rewarded only: watched to the end
};

enum class AdStatus { NotLoaded, Loading, Loaded, Showing };

const char* AdFormatName(AdFormat format);
const char* AdEventName(AdEvent event);
const char* AdStatusName(AdStatus status);

class AdProvider {
public:
    using EventHandler = std::function<void(AdEvent)>;

    virtual ~AdProvider() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // Starts the service; IsInitialized turns true some time later, or never.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetInitializedHandler(std::function<void()> handler) = 0;

    // One handler per format; a later call replaces the earlier one.
    virtual void SetEventHandler(AdFormat format, EventHandler handler) = 0;
    // Nothing while one is loading, loaded or showing.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    // Shows a loaded advertisement (Displayed), or reports DisplayFailed.
    virtual void Show(AdFormat format) = 0;
    virtual AdStatus Status(AdFormat format) const = 0;

    // Time passes for loads in flight (real seconds: a paused game still loads).
    virtual void Tick(float seconds) = 0;
};

}  // namespace eng
