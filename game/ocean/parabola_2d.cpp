#include "game/ocean/parabola_2d.h"

namespace Tarnwick {

Parabola2D Parabola2D::Fit(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3) {
    float x1 = p1.x, x2 = p2.x, x3 = p3.x;
    const float y1 = p1.y, y2 = p2.y, y3 = p3.y;
    float q = (x1 - x2) * (x1 - x3) * (x3 - x2);
    if (q == 0.0f) {
        x1 += kNudge;
        x2 += 2.0f * kNudge;
        x3 += 3.0f * kNudge;
        q = (x1 - x2) * (x1 - x3) * (x3 - x2);
    }
    Parabola2D p;
    p.a = (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / q;
    p.b = -(x1 * x1 * (y2 - y3) + x2 * x2 * (y3 - y1) + x3 * x3 * (y1 - y2)) / q;
    // Over −q, unlike a and b: with q itself the curve would miss all three points unless x1 = 0.
    p.c =
        -(x1 * (x3 * x3 * y2 - x2 * x2 * y3) + x1 * x1 * (x2 * y3 - x3 * y2) + (x2 - x3) * x2 * x3 * y1) / q;
    p.E.x = p.a != 0.0f ? -p.b / (2.0f * p.a) : 0.0f;
    p.E.y = p.ValueAt(p.E.x);
    return p;
}

}  // namespace Tarnwick
