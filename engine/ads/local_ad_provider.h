#pragma once
// An advertising service that runs inside the game: no network, no third
// party. Starting takes `initSeconds`; a load completes after `loadSeconds`,
// or fails at once (no fill) or after `timeoutSeconds` (timeout), as `fill`
// says. The game draws the advertisement itself and reports the player's
// click and close through Click and Close.
#include <array>

#include "engine/ads/ad_provider.h"

namespace eng {

enum class AdFill { Fill, NoFill, Timeout };

const char* AdFillName(AdFill fill);
// False for an unknown name ("fill", "nofill", "timeout").
bool ParseAdFill(std::string_view name, AdFill& out);

struct LocalAdSettings {
    float initSeconds = 0.2f;
    float loadSeconds = 1.0f;
    float timeoutSeconds = 5.0f;
};

class LocalAdProvider final : public AdProvider {
public:
    explicit LocalAdProvider(LocalAdSettings settings = {}) : m_Settings(settings) {}

    void SetSdkKey(const std::string& key) override { m_HasKey = !key.empty(); }
    void SetUserId(const std::string& id) override { m_UserId = id; }
    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    void SetInitializedHandler(std::function<void()> handler) override { m_OnInitialized = std::move(handler); }

    void SetEventHandler(AdFormat format, EventHandler handler) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override { return Slot(format).status == AdStatus::Loaded; }
    void Show(AdFormat format) override;
    AdStatus Status(AdFormat format) const override { return Slot(format).status; }
    void Tick(float seconds) override;

    // The player's side of a showing advertisement.
    void Click(AdFormat format);
    // Closes it; a rewarded one watched to the end pays its reward first.
    void Close(AdFormat format, bool watchedToEnd);

    // Whether the next loads succeed; a load in flight keeps the outcome it started with.
    void SetFill(AdFill fill) { m_Fill = fill; }
    AdFill Fill() const { return m_Fill; }
    // False makes the service never report itself started.
    void SetCanInitialize(bool can) { m_CanInitialize = can; }
    int InitializeCalls() const { return m_InitializeCalls; }
    const LocalAdSettings& Settings() const { return m_Settings; }
    const std::string& UserId() const { return m_UserId; }

private:
    struct FormatSlot {
        AdStatus status = AdStatus::NotLoaded;
        float timeLeft = 0.0f;  // until the load in flight ends
        bool willFill = false;
        EventHandler handler;
    };

    FormatSlot& Slot(AdFormat format) { return m_Slots[static_cast<size_t>(format)]; }
    const FormatSlot& Slot(AdFormat format) const { return m_Slots[static_cast<size_t>(format)]; }
    static void Raise(FormatSlot& slot, AdEvent event);

    LocalAdSettings m_Settings;
    std::array<FormatSlot, 2> m_Slots;
    std::function<void()> m_OnInitialized;
    std::string m_UserId;
    AdFill m_Fill = AdFill::Fill;
    bool m_HasKey = false;
    bool m_CanInitialize = true;
    bool m_Initializing = false;
    bool m_Initialized = false;
    float m_InitLeft = 0.0f;
    int m_InitializeCalls = 0;
};

}  // namespace eng
