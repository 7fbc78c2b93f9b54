#pragma once
// Where the player put the on-screen controls: for each, how far its centre
// moved from the default place (canvas units of the 1920x1080 reference
// screen) and its size as a factor of the default. Kept in the store as
// "TouchLayout_" + name = "DX DY SCALE"; a control at its default has no key.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Tarnwick {

struct ControlPlacement {
    glm::vec2 offset{0.0f};
    float scale = 1.0f;
    bool operator==(const ControlPlacement&) const = default;
};

class TouchLayout {
public:
    static constexpr int kCount = 9;
    // The names of the controls' objects (the stick is "stickBase" with its knob "stickJoy").
    static constexpr std::array<const char*, kCount> kNames{"stick",   "lookPad", "btnAttack",  "btnJump",
                                                            "btnHook", "btnTake", "btnInteract", "btnAim",
                                                            "btnReload"};
    static constexpr int kStick = 0, kLookPad = 1;  // indices into kNames
    static constexpr const char* kKeyPrefix = "TouchLayout_";
    static constexpr float kMinScale = 0.6f;
    static constexpr float kMaxScale = 1.8f;
    static constexpr float kScaleStep = 0.1f;
    static constexpr float kMaxOffset = 2400.0f;  // keeps a bad entry from throwing a control far away

    static int IndexOf(std::string_view name);  // -1 for no control of that name

    // "DX DY SCALE"; false (and `out` untouched) for anything else, or values not finite.
    static bool Parse(std::string_view text, ControlPlacement& out);
    static std::string Format(const ControlPlacement& placement);

    const ControlPlacement& At(int index) const { return m_Placements[static_cast<size_t>(index)]; }
    // Scales are clamped to [kMinScale, kMaxScale] and offsets to kMaxOffset.
    void Set(int index, ControlPlacement placement);
    void Move(int index, glm::vec2 delta);
    void Resize(int index, int steps);  // by kScaleStep each

    // From the store; an entry that does not parse keeps the default and is named in the log.
    void Load();
    // Writes each control's key, deleting those at their default.
    void Save() const;
    // Every control back at its default, in the store too.
    void Reset();

    // Counts changes, so views apply a layout only when it changed.
    uint32_t Generation() const { return m_Generation; }

private:
    std::array<ControlPlacement, kCount> m_Placements{};
    uint32_t m_Generation = 1;
};

}  // namespace Tarnwick
