/*
 * Plays the part of an advertising service inside the process, with countdowns in place of a
 * network. Initialize() and Load() only start a countdown, and Tick() finishes it, so nothing
 * completes unless Tick() is called. Each format has a slot that goes from NotLoaded through
 * Loading and Loaded to Showing, and Close() returns it to NotLoaded. Events reach the slot's
 * handler directly from the call that causes them.
 */
#include "engine/ads/local_ad_provider.h"

#include <string_view>

namespace eng {

const char* AdFormatName(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return "loaded";
        case AdEvent::LoadFailed: return "loadFailed";
        case AdEvent::Displayed: return "displayed";
        case AdEvent::Clicked: return "clicked";
        case AdEvent::Hidden: return "hidden";
        case AdEvent::DisplayFailed: return "displayFailed";
        case AdEvent::RevenuePaid: return "revenuePaid";
        case AdEvent::RewardReceived: return "rewardReceived";
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // about an enumerator that was forgotten.
    return "?";
}

const char* AdStatusName(AdStatus status) {
    switch (status) {
        case AdStatus::NotLoaded: return "notLoaded";
        case AdStatus::Loading: return "loading";
        case AdStatus::Loaded: return "loaded";
        case AdStatus::Showing: return "showing";
    }
    return "?";
}

const char* AdFillName(AdFill fill) {
    switch (fill) {
        case AdFill::Fill: return "fill";
        case AdFill::NoFill: return "nofill";
        case AdFill::Timeout: return "timeout";
    }
    return "?";
}

// Matches the exact names AdFillName() gives, so text and parser cannot drift apart, but a new
// AdFill value must also join this list. On failure out is left untouched.
bool ParseAdFill(std::string_view name, AdFill& out) {
    for (AdFill fill : {AdFill::Fill, AdFill::NoFill, AdFill::Timeout}) {
        if (name == AdFillName(fill)) {
            out = fill;
            return true;
        }
    }
    return false;
}

void LocalAdProvider::Initialize() {
    ++m_InitializeCalls;
    // Without a key (or when told to fail) the service never comes up, as a
    // real one without network would not.
    if (m_Initialized || m_Initializing || !m_HasKey || !m_CanInitialize) return;
    m_Initializing = true;
    // A repeated call during start-up returns above, so it does not restart this countdown.
    m_InitLeft = m_Settings.initSeconds;
}

void LocalAdProvider::SetEventHandler(AdFormat format, EventHandler handler) {
    Slot(format).handler = std::move(handler);
}

void LocalAdProvider::Raise(FormatSlot& slot, AdEvent event) {
    // Without a handler the event is dropped. A handler runs before Raise() returns and may call
    // back into the provider, so callers update the slot first.
    if (slot.handler) slot.handler(event);
}

void LocalAdProvider::Load(AdFormat format, const std::string& unitId) {
    FormatSlot& slot = Slot(format);
    if (slot.status != AdStatus::NotLoaded) return;
    // These failures are reported at once and leave the slot NotLoaded; a handler that loads again
    // from here re-enters Load().
    if (!m_Initialized || unitId.empty() || m_Fill == AdFill::NoFill) {
        Raise(slot, AdEvent::LoadFailed);
        return;
    }
    slot.status = AdStatus::Loading;
    // The outcome is fixed when the load starts, so a later change of m_Fill does not affect it. A
    // timeout waits timeoutSeconds and then fails.
    slot.willFill = m_Fill == AdFill::Fill;
    slot.timeLeft = slot.willFill ? m_Settings.loadSeconds : m_Settings.timeoutSeconds;
}

void LocalAdProvider::Show(AdFormat format) {
    FormatSlot& slot = Slot(format);
    if (slot.status != AdStatus::Loaded) {
        // The status is kept, so showing too early does not disturb a load in flight.
        Raise(slot, AdEvent::DisplayFailed);
        return;
    }
    slot.status = AdStatus::Showing;
    Raise(slot, AdEvent::Displayed);
    if (format == AdFormat::Rewarded) Raise(slot, AdEvent::RevenuePaid);
}

void LocalAdProvider::Click(AdFormat format) {
    FormatSlot& slot = Slot(format);
    if (slot.status == AdStatus::Showing) Raise(slot, AdEvent::Clicked);
}

void LocalAdProvider::Close(AdFormat format, bool watchedToEnd) {
    FormatSlot& slot = Slot(format);
    if (slot.status != AdStatus::Showing) return;
    // Freed before the events, so a handler can load the next advertisement straight away. The
    // reward comes before Hidden, so it is already known when the closing is handled.
    slot.status = AdStatus::NotLoaded;
    if (format == AdFormat::Rewarded && watchedToEnd) Raise(slot, AdEvent::RewardReceived);
    Raise(slot, AdEvent::Hidden);
}

void LocalAdProvider::Tick(float seconds) {
    // Start-up is handled before the loads, so a load begun in m_OnInitialized is already charged
    // for this tick: with loadSeconds 1 and a tick of 0.25, 0.75 remains afterwards.
    if (m_Initializing) {
        m_InitLeft -= seconds;
        if (m_InitLeft <= 0.0f) {
            m_Initializing = false;
            m_Initialized = true;
            if (m_OnInitialized) m_OnInitialized();
        }
    }
    for (FormatSlot& slot : m_Slots) {
        if (slot.status != AdStatus::Loading) continue;
        slot.timeLeft -= seconds;
        // Exactly 0 counts as finished: 0.5 seconds end on the second tick of 0.25.
        if (slot.timeLeft > 0.0f) continue;
        // The handler may load again at once, so the state changes first.
        slot.status = slot.willFill ? AdStatus::Loaded : AdStatus::NotLoaded;
        Raise(slot, slot.willFill ? AdEvent::Loaded : AdEvent::LoadFailed);
    }
}

}  // namespace eng
