/*
 * Turns an image's settings into geometry: one quad for a simple, full or bar-filled image, a
 * triangle fan for a partial radial one. Setters store a value and call MarkChanged only when it
 * differs from the old one. A new sprite name just clears the resolved flag; the atlas cell is
 * fetched by Prepare, which Fill runs before it reads the cell. Positions and uvs are cut by the
 * same fraction, so a partial image is cropped, not squeezed.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/sprite_atlas.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre of the square [-1, 1]^2 at `angle` leaves it.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component puts that one at 1 or -1, on the square's edge: at 30
    // degrees (0.866, 0.5) becomes (1, 0.577).
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

// Keeps the fraction `a` of the rect and its uvs along one axis, at its far
// end when `fromMax`.
void CutAlong(int axis, bool fromMax, float a, const UIRect& rect, const glm::vec2& uvMin,
              const glm::vec2& uvMax, UIRect& part, glm::vec2& pMin, glm::vec2& pMax) {
    // Only one edge is overwritten, so part, pMin and pMax must arrive holding the whole rect and
    // uvs. For a rect from 0 to 200 with a = 0.25, the far end keeps 150..200 and the near end
    // 0..50.
    const float size = rect.max[axis] - rect.min[axis];
    const float uvSize = uvMax[axis] - uvMin[axis];
    if (fromMax) {
        part.min[axis] = rect.max[axis] - size * a;
        pMin[axis] = uvMax[axis] - uvSize * a;
    } else {
        part.max[axis] = rect.min[axis] + size * a;
        pMax[axis] = uvMin[axis] + uvSize * a;
    }
}

}  // namespace

template <class T>
void Image::Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
}

void Image::SetType(ImageType type) {
    Change(m_Type, type);
}

void Image::SetFillMethod(FillMethod method) {
    Change(m_FillMethod, method);
}

void Image::SetFillOrigin(FillOrigin origin) {
    Change(m_FillOrigin, origin);
}

void Image::SetFillClockwise(bool clockwise) {
    Change(m_Clockwise, clockwise);
}

void Image::SetPreserveAspect(bool on) {
    Change(m_PreserveAspect, on);
}

void Image::SetSprite(const SpriteRef& sprite) {
    SetSprite(std::string_view(sprite.name));
}

void Image::SetSprite(std::string_view name) {
    if (name == m_Sprite.name) return;
    m_Sprite.name.assign(name);
    m_CellResolved = false;  // painted when first drawn, so headless runs paint nothing
    MarkChanged();
}

void Image::SetFillAmount(float amount) {
    // NaN is unequal to itself, so storing it would make Change report a change on every call.
    Change(m_FillAmount, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f));
}

void Image::Prepare() {
    if (m_CellResolved) return;
    m_Cell = SpriteAtlas::Shared().Acquire(m_Sprite.name);
    // Set whatever Acquire returned, so a negative cell stays until the name changes instead of
    // being asked for on each draw.
    m_CellResolved = true;
}

void Image::Fill(UIMeshWriter& out, const RectFrame& frame) {
    SpriteAtlas& atlas = SpriteAtlas::Shared();
    Prepare();
    const glm::vec4 uv = m_Cell >= 0 ? atlas.UVRect(m_Cell) : atlas.WhiteUV();
    const glm::vec2 uvMin(uv.x, uv.y), uvMax(uv.z, uv.w);

    UIRect rect = frame.LocalRect();
    if (m_PreserveAspect && m_Cell >= 0) {
        // Icons are square: the largest centred square.
        const float side = std::min(rect.Width(), rect.Height());
        const glm::vec2 c = rect.Center();
        rect = {c - side * 0.5f, c + side * 0.5f};
    }

    if (m_Type == ImageType::Simple || m_FillAmount >= 1.0f) {
        out.Quad(rect, uvMin, uvMax, Color(), UIPage::Icons);
        return;
    }
    if (m_FillAmount <= 0.0f) return;

    const float a = m_FillAmount;
    UIRect part = rect;
    glm::vec2 pMin = uvMin, pMax = uvMax;
    switch (m_FillMethod) {
        case FillMethod::Horizontal:
            // Any origin but Right fills from the left; in the vertical case, any but Top fills
            // from the bottom.
            CutAlong(0, m_FillOrigin == FillOrigin::Right, a, rect, uvMin, uvMax, part, pMin, pMax);
            break;
        case FillMethod::Vertical:
            CutAlong(1, m_FillOrigin == FillOrigin::Top, a, rect, uvMin, uvMax, part, pMin, pMax);
            break;
        case FillMethod::Radial360:
            FillRadial(out, rect, uvMin, uvMax);
            return;
    }
    out.Quad(part, pMin, pMax, Color(), UIPage::Icons);
}

void Image::FillRadial(UIMeshWriter& out, const UIRect& rect, const glm::vec2& uvMin,
                       const glm::vec2& uvMax) {
    static constexpr float kStart[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};  // bottom, right, top, left
    const float start = kStart[static_cast<int>(m_FillOrigin) & 3];
    const float dir = m_Clockwise ? -1.0f : 1.0f;
    const float sweep = m_FillAmount * 2.0f * kPi;

    // Corners the sweep passes, by their angle from the start along it.
    float corners[4];
    for (int i = 0; i < 4; ++i) {
        const float cornerAngle = (0.25f + 0.5f * static_cast<float>(i)) * kPi;
        // Distance from the start to the corner, measured the way the sweep turns. Clockwise from
        // the top (90 degrees), the 45 degree corner is 45 away; the 135 degree one gives -45,
        // which fmod leaves negative, so a turn is added to make 315.
        float from = dir * (cornerAngle - start);
        from = std::fmod(from, 2.0f * kPi);
        if (from < 0.0f) from += 2.0f * kPi;
        corners[i] = from;
    }
    std::sort(corners, corners + 4);

    glm::vec2 points[UIMeshWriter::kMaxFan];
    int count = 0;
    points[count++] = glm::vec2(0.0f);
    points[count++] = SquareEdge(start);
    // Without the passed corners the rim would cut straight across them. A quarter clockwise from
    // the top passes just the 45 degree corner and gives centre, top middle, corner, right middle.
    for (float from : corners)
        if (from > 0.0f && from < sweep) points[count++] = SquareEdge(start + dir * from);
    points[count++] = SquareEdge(start + dir * sweep);

    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    glm::vec2 local[UIMeshWriter::kMaxFan];
    glm::vec2 uvs[UIMeshWriter::kMaxFan];
    for (int i = 0; i < count; ++i) {
        local[i] = center + points[i] * half;
        uvs[i] = uvMin + (uvMax - uvMin) * (points[i] + 1.0f) * 0.5f;
    }
    out.Fan(local, uvs, count, Color(), UIPage::Icons);
}

}  // namespace eng
