#include "engine/render/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/render/window.h"

namespace eng {

bool SaveScreenshot(const Window& window, const std::string& path) {
    int w = window.DrawableWidth(), h = window.DrawableHeight();
    if (w <= 0 || h <= 0) {
        Log::Error("Screenshot: the window has no drawable area");
        return false;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // PNG rows go top first; OpenGL gives the bottom row first.
    const size_t stride = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<long>(static_cast<size_t>(h - 1 - y) * stride), stride,
                    flipped.begin() + static_cast<long>(static_cast<size_t>(y) * stride));
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;  // the window has no meaningful alpha
    if (!stbi_write_png(path.c_str(), w, h, 4, flipped.data(), static_cast<int>(stride))) {
        Log::Format(LogLevel::Error, "Screenshot: could not write %s", path.c_str());
        return false;
    }
    Log::Format(LogLevel::Info, "Screenshot written to %s (%dx%d)", path.c_str(), w, h);
    return true;
}

}  // namespace eng
