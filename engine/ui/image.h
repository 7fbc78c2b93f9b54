#pragma once
// An image: a sprite from the icon atlas (or plain colour without one),
// tinted by its colour. A filled image shows only part of itself, by
// fillAmount (0..1): a horizontal or vertical bar, or a radial sweep around
// its centre (Radial360) as used for cooldowns and timers.
#include <string_view>

#include "engine/core/asset_ref.h"
#include "engine/ui/graphic.h"

namespace eng {

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

// The side filling starts from: a horizontal fill grows from Left (or Right),
// a vertical one from Bottom (or Top), a radial sweep starts at the middle of
// any side.
enum class FillOrigin : uint8_t { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    const SpriteRef& GetSprite() const { return m_Sprite; }
    void SetSprite(const SpriteRef& sprite);
    void SetSprite(std::string_view name);
    void ClearSprite() { SetSprite(SpriteRef{}); }
    bool HasSprite() const { return !m_Sprite.IsEmpty(); }

    ImageType Type() const { return m_Type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    bool FillClockwise() const { return m_Clockwise; }
    void SetFillClockwise(bool clockwise);
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1; NaN reads as 0
    // Fits the sprite into the rectangle without stretching it.
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on);

    void Fill(UIMeshWriter& out, const RectFrame& frame) override;
    // Paints its sprite into the atlas now rather than when first drawn.
    void Prepare();

private:
    template <class T>
    void Change(T& field, const T& value);
    void FillRadial(UIMeshWriter& out, const UIRect& rect, const glm::vec2& uvMin, const glm::vec2& uvMax);

    SpriteRef m_Sprite;
    int m_Cell = -1;
    bool m_CellResolved = true;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    FillOrigin m_FillOrigin = FillOrigin::Left;
    bool m_Clockwise = true;
    float m_FillAmount = 1.0f;
    bool m_PreserveAspect = false;
};

}  // namespace eng
