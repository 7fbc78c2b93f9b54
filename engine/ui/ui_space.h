#pragma once
// Conversions between the world, the screen and a canvas. Canvas points are
// canvas units from the root canvas's bottom-left corner; screen points are
// pixels from the screen's bottom-left corner.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Camera;
class Canvas;

glm::vec2 ScreenToCanvas(const Canvas& canvas, const glm::vec2& screenPoint);
glm::vec2 CanvasToScreen(const Canvas& canvas, const glm::vec2& canvasPoint);
// Where a world point shows on the canvas through the camera; false when it
// is behind the camera (there is no such place then).
bool WorldToCanvas(const Camera& camera, const Canvas& canvas, const glm::vec3& worldPoint,
                   glm::vec2& canvasPoint);

}  // namespace eng
