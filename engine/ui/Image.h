#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/render/Sprite.h"

namespace landrix {

// A graphic that shows a sprite (or a plain rectangle of its colour without one). Its preferred
// size is the sprite's.
class Image final : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    // How much of the image shows, 0..1 (clamped), for images that fill.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    float PreferredWidth() const override { return _sprite ? _sprite->Size().x : 0.0f; }
    float PreferredHeight() const override { return _sprite ? _sprite->Size().y : 0.0f; }

private:
    std::shared_ptr<const Sprite> _sprite;
    float _fillAmount = 1.0f;
};

}  // namespace landrix
