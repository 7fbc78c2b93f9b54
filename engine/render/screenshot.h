#pragma once
// Writes what has been drawn into the window's back buffer to a PNG. Call it
// after drawing and before the frame is shown (the render system does this
// for RequestScreenshot).
#include <string>

namespace eng {

class Window;

// False (and an error in the log) when the file cannot be written.
bool SaveScreenshot(const Window& window, const std::string& path);

}  // namespace eng
