#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace landrix {

// Draws a sprite in the world as a quad in its transform's xy plane, seen from both sides: its
// size is the sprite's pixels over its pixels per unit, the sprite's pivot at the transform's
// position.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

private:
    std::shared_ptr<const Sprite> _sprite;
};

}  // namespace landrix
