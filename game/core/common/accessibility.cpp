/*
 * Holds the accessibility choices in static members, with the store as their lasting copy. Load
 * fills the members from the store, and each setter changes the member first and then writes it
 * back. Text size is also pushed to the label scale, while the other two settings are picked up by
 * readers. Every load or set raises the generation, even when the value stays the same, so views
 * may refresh once without need.
 */
#include "game/core/common/accessibility.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"

namespace Tarnwick {

namespace {

bool KnownTextSize(int percent) {
    for (int size : Accessibility::kTextSizes)
        if (size == percent) return true;
    return false;
}

}  // namespace

void Accessibility::Load() {
    // An unknown size such as 110 is logged and becomes 100 in memory, but the store keeps 110
    // until a size is set, so the warning returns at the next load.
    const int stored = eng::Prefs::GetInt(kTextSizeKey, 100);
    if (!KnownTextSize(stored))
        eng::Log::Format(eng::LogLevel::Warning, "Settings: text size %d%% is not offered; using 100%%", stored);
    s_TextSize = KnownTextSize(stored) ? stored : 100;
    s_ColourBlind = eng::Prefs::GetInt(kColourBlindKey, 0) != 0;
    s_Subtitles = eng::Prefs::GetInt(kSubtitlesKey, 1) != 0;
    eng::Text::SetSizeScale(static_cast<float>(s_TextSize) / 100.0f);
    ++s_Generation;
}

void Accessibility::SetTextSizePercent(int percent) {
    s_TextSize = KnownTextSize(percent) ? percent : 100;
    // Stores the checked member rather than the argument, so a size outside the table doesn't
    // reach the store.
    eng::Prefs::SetInt(kTextSizeKey, s_TextSize);
    eng::Text::SetSizeScale(static_cast<float>(s_TextSize) / 100.0f);
    ++s_Generation;
}

void Accessibility::NextTextSize() {
    constexpr int count = static_cast<int>(sizeof(kTextSizes) / sizeof(kTextSizes[0]));
    for (int i = 0; i < count; ++i)
        if (kTextSizes[i] == s_TextSize) {
            // The modulo wraps the last entry to the first: 150 is index 2, and (2 + 1) % 3 gives
            // index 0, which is 100.
            SetTextSizePercent(kTextSizes[(i + 1) % count]);
            return;
        }
    SetTextSizePercent(100);
}

void Accessibility::SetColourBlind(bool on) {
    s_ColourBlind = on;
    eng::Prefs::SetInt(kColourBlindKey, on ? 1 : 0);
    ++s_Generation;
}

void Accessibility::SetSubtitles(bool on) {
    s_Subtitles = on;
    eng::Prefs::SetInt(kSubtitlesKey, on ? 1 : 0);
    ++s_Generation;
}

}  // namespace Tarnwick
