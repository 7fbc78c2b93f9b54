#pragma once
// Reads what has been drawn into the window's back buffer and writes PNGs.
// Call after drawing and before the frame is shown (the render system does
// this for RequestScreenshot).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Window;

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first, alpha 255
};

// False when the window has no drawable area.
bool CaptureFrame(const Window& window, FrameImage& out);
// False (and an error in the log) when the file cannot be written.
bool SavePng(const FrameImage& image, const std::string& path);
bool SaveScreenshot(const Window& window, const std::string& path);

}  // namespace eng
