/*
 * Converts points by the canvas's scale factor, in pixels per canvas unit: at factor 2, pixel
 * (300, 100) is canvas point (150, 50).
 */
#include "engine/ui/ui_space.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace eng {

glm::vec2 ScreenToCanvas(const Canvas& canvas, const glm::vec2& screenPoint) {
    return screenPoint / canvas.ScaleFactor();
}

glm::vec2 CanvasToScreen(const Canvas& canvas, const glm::vec2& canvasPoint) {
    return canvasPoint * canvas.ScaleFactor();
}

bool WorldToCanvas(const Camera& camera, const Canvas& canvas, const glm::vec3& worldPoint,
                   glm::vec2& canvasPoint) {
    const glm::vec3 screen = camera.WorldToScreenPoint(worldPoint);
    // A depth of exactly zero also fails, and canvasPoint is then left unwritten.
    if (screen.z <= 0.0f) return false;
    canvasPoint = ScreenToCanvas(canvas, glm::vec2(screen));
    return true;
}

}  // namespace eng
