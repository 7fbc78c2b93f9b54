#pragma once
// The players' accessibility settings, kept in the store and read once when
// the game scene starts, so the per-frame checks are plain loads:
//   "TextSize"    int percent of the UI's text size: 100 (default), 125 or 150
//   "ColourBlind" int 1: the build preview and the HUD bars use a palette safe
//                 for red/green colour blindness and add shapes to the colour
//   "Subtitles"   int 0: no info messages for the important sounds (on by default)
// Views compare Generation() to notice a change without a lookup.
#include <cstdint>

namespace Tarnwick {

class Accessibility {
public:
    static constexpr const char* kTextSizeKey = "TextSize";
    static constexpr const char* kColourBlindKey = "ColourBlind";
    static constexpr const char* kSubtitlesKey = "Subtitles";
    static constexpr int kTextSizes[] = {100, 125, 150};

    // Reads the store (a stored text size that is not one of kTextSizes is 100)
    // and applies the text size to every label.
    static void Load();

    static int TextSizePercent() { return s_TextSize; }
    static bool ColourBlind() { return s_ColourBlind; }
    static bool Subtitles() { return s_Subtitles; }

    // Each stores the choice and applies it at once.
    static void SetTextSizePercent(int percent);  // not one of kTextSizes: 100
    static void NextTextSize();                   // 100 -> 125 -> 150 -> 100
    static void SetColourBlind(bool on);
    static void SetSubtitles(bool on);

    static uint32_t Generation() { return s_Generation; }

private:
    static inline int s_TextSize = 100;
    static inline bool s_ColourBlind = false;
    static inline bool s_Subtitles = true;
    static inline uint32_t s_Generation = 1;
};

}  // namespace Tarnwick
