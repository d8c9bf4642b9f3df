#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace landrix {

// Simple: the sprite stretched over the rectangle. Sliced: drawn in nine pieces by the sprite's
// border, the corners keeping their size. Filled: only a part shows, `FillAmount` of it, cut by
// the fill method from the fill origin.
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left or Right. Vertical: Bottom or Top. Radial360: where the sweep starts, Bottom,
// Right, Top or Left of the centre.
enum class FillOrigin { Bottom, Right, Top, Left };

// A graphic that shows a sprite (or a plain rectangle of its colour without one). Its preferred
// size is the sprite's.
class Image final : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    // Simple and filled images: the sprite keeps its proportions, as large as fits, centred.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // How much of the image shows, 0..1 (clamped), for images that fill.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    ::landrix::FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(::landrix::FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    // Radial fills sweep clockwise unless this is false.
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    float PreferredWidth() const override { return _sprite ? _sprite->Size().x : 0.0f; }
    float PreferredHeight() const override { return _sprite ? _sprite->Size().y : 0.0f; }

private:
    std::shared_ptr<const Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    float _fillAmount = 1.0f;
    ::landrix::FillMethod _fillMethod = ::landrix::FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Bottom;
    bool _fillClockwise = true;
};

}  // namespace landrix
