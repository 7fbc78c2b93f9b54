/*
 * Holds the placements in memory and turns them to and from store text. Move and Resize change a
 * copy and pass it to Set, which clamps it and raises the generation; Load and Reset fill the
 * array themselves and raise it once. Set, Move and Resize leave the store alone, so their changes
 * last only if Save follows.
 */
#include "game/ui/touch_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace Tarnwick {

namespace {

std::string KeyOf(int index) {
    return std::string(TouchLayout::kKeyPrefix) + TouchLayout::kNames[static_cast<size_t>(index)];
}

// One number and the spaces before it; false when there is none.
bool TakeFloat(std::string_view& text, float& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars reads "inf" and "nan" as numbers, hence the second test. It may already have
    // written `out`, which is why Parse works on a local copy.
    if (error != std::errc() || !std::isfinite(out)) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

ControlPlacement Clamped(ControlPlacement p) {
    p.scale = std::clamp(p.scale, TouchLayout::kMinScale, TouchLayout::kMaxScale);
    p.offset = glm::clamp(p.offset, glm::vec2(-TouchLayout::kMaxOffset), glm::vec2(TouchLayout::kMaxOffset));
    return p;
}

}  // namespace

int TouchLayout::IndexOf(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[static_cast<size_t>(i)]) return i;
    return -1;
}

// "12 -8.5 1.2" gives offset (12, -8.5) and scale 1.2; "12 -8.5 1.2 x" fails on the leftover text.
// A scale of 5 passes here and is cut to 1.8 by Load.
bool TouchLayout::Parse(std::string_view text, ControlPlacement& out) {
    ControlPlacement p;
    if (!TakeFloat(text, p.offset.x) || !TakeFloat(text, p.offset.y) || !TakeFloat(text, p.scale)) return false;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() || p.scale <= 0.0f) return false;
    out = p;
    return true;
}

std::string TouchLayout::Format(const ControlPlacement& p) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.1f %.1f %.2f", p.offset.x, p.offset.y, p.scale);
    return buffer;
}

void TouchLayout::Set(int index, ControlPlacement placement) {
    if (index < 0 || index >= kCount) return;
    m_Placements[static_cast<size_t>(index)] = Clamped(placement);
    ++m_Generation;
}

void TouchLayout::Move(int index, glm::vec2 delta) {
    if (index < 0 || index >= kCount) return;
    ControlPlacement p = At(index);
    p.offset += delta;
    Set(index, p);
}

// From scale 1.0, three steps give 1.3. At 1.8 one more step gives 1.9, which Set clamps back to
// 1.8.
void TouchLayout::Resize(int index, int steps) {
    if (index < 0 || index >= kCount) return;
    ControlPlacement p = At(index);
    // Rounded to the step, so ten steps up and ten down come back exactly.
    p.scale = std::round((p.scale + kScaleStep * static_cast<float>(steps)) / kScaleStep) * kScaleStep;
    Set(index, p);
}

void TouchLayout::Load() {
    for (int i = 0; i < kCount; ++i) {
        ControlPlacement p;
        const std::string key = KeyOf(i);
        if (eng::Prefs::HasKey(key)) {
            const std::string text = eng::Prefs::GetString(key, "");
            if (!Parse(text, p))
                eng::Log::Format(eng::LogLevel::Warning,
                                 "Touch layout: \"%s\" = \"%s\" is not \"DX DY SCALE\"; the control keeps its place",
                                 key.c_str(), text.c_str());
        }
        // With no key, or text that failed to parse, p is still the default here.
        m_Placements[static_cast<size_t>(i)] = Clamped(p);
    }
    ++m_Generation;
}

void TouchLayout::Save() const {
    for (int i = 0; i < kCount; ++i) {
        const std::string key = KeyOf(i);
        if (At(i) == ControlPlacement{})
            eng::Prefs::DeleteKey(key);
        else
            eng::Prefs::SetString(key, Format(At(i)));
    }
}

void TouchLayout::Reset() {
    m_Placements.fill(ControlPlacement{});
    ++m_Generation;
    Save();
}

}  // namespace Tarnwick
