#pragma once
// The size of the drawable surface in pixels. The window keeps it current;
// headless runs and tests set it by hand so camera math has a screen.
namespace eng {

class Screen {
public:
    Screen() = delete;

    static int Width();
    static int Height();
    // Non-positive sizes are refused (a minimised window reports 0).
    static void SetSize(int width, int height);
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    // Pixels per inch; 0 when unknown (headless).
    static float Dpi();
    static void SetDpi(float dpi);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
};

}  // namespace eng
