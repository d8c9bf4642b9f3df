#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace landrix {

// Widths of a sprite's frame in pixels, for 9-slice drawing: the corners keep their size, the
// edges stretch along one axis, the middle along both.
struct SpriteBorder {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;

    bool Any() const { return Left > 0.0f || Bottom > 0.0f || Right > 0.0f || Top > 0.0f; }
};

// A picture cut from a texture, shared by whatever shows it.
// - `TextureRect` is in the texture's pixels, x, y of its top-left corner from the texture's
//   top-left (the texture's row order); without a texture it only gives the picture's size.
// - `Pivot` is 0..1 of the rectangle from its bottom-left corner: the point a sprite renderer
//   places at its transform's position.
// - `PixelsPerUnit`: how many of its pixels make one world unit when a sprite renderer shows it.
struct Sprite {
    std::string Name;
    std::shared_ptr<const Texture> TextureRef;
    Rect TextureRect;
    Vec2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;
    float PixelsPerUnit = 100.0f;

    // A sprite of the whole texture.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<const Texture> texture);
    // A sprite with no texture: a picture of the size that draws as a plain rectangle.
    static std::shared_ptr<Sprite> Placeholder(std::string name, Vec2 size);

    Vec2 Size() const { return {TextureRect.width, TextureRect.height}; }
    // The texture coordinate (0..1, v down) of a point given as 0..1 of the rectangle from its
    // bottom-left corner.
    Vec2 UV(Vec2 normalized) const;
};

}  // namespace landrix
