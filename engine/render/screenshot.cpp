/*
 * Turns the window's back buffer into a PNG. CaptureFrame reads and flips the pixels, SavePng
 * encodes them, and SaveScreenshot chains the two and stops at the first failure. The reads go to
 * whatever GL context is current, so the window's own has to be.
 */
#include "engine/render/screenshot.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/render/window.h"

namespace eng {

bool CaptureFrame(const Window& window, FrameImage& out) {
    int w = window.DrawableWidth(), h = window.DrawableHeight();
    if (w <= 0 || h <= 0) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL_BACK belongs to the default framebuffer, so no framebuffer object may be bound for
    // reading here.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL gives the bottom row first; images go top first.
    const size_t stride = static_cast<size_t>(w) * 4;
    out.width = w;
    out.height = h;
    out.rgba.resize(pixels.size());
    // With h = 3, output row 0 takes source row 2, row 1 takes row 1 and row 2 takes row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<long>(static_cast<size_t>(h - 1 - y) * stride), stride,
                    out.rgba.begin() + static_cast<long>(static_cast<size_t>(y) * stride));
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // the window's alpha means nothing
    return true;
}

bool SavePng(const FrameImage& image, const std::string& path) {
    // The last argument is the row stride in bytes: 4 per pixel, no padding.
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Log::Format(LogLevel::Error, "Screenshot: could not write %s", path.c_str());
        return false;
    }
    Log::Format(LogLevel::Info, "Screenshot written to %s (%dx%d)", path.c_str(), image.width, image.height);
    return true;
}

bool SaveScreenshot(const Window& window, const std::string& path) {
    FrameImage image;
    if (!CaptureFrame(window, image)) {
        Log::Error("Screenshot: the window has no drawable area");
        return false;
    }
    return SavePng(image, path);
}

}  // namespace eng
