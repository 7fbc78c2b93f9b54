/*
 * Holds one process-wide drawable size and DPI; the defaults are positive and SetSize refuses
 * anything else, so Aspect never divides by zero.
 */
#include "engine/render/screen.h"

namespace eng {

namespace {
int g_Width = Screen::kDefaultWidth;
int g_Height = Screen::kDefaultHeight;
float g_Dpi = 0.0f;
}  // namespace

int Screen::Width() {
    return g_Width;
}
int Screen::Height() {
    return g_Height;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    g_Width = width;
    g_Height = height;
}

float Screen::Dpi() {
    return g_Dpi;
}
void Screen::SetDpi(float dpi) {
    g_Dpi = dpi > 0.0f ? dpi : 0.0f;
}

}  // namespace eng
