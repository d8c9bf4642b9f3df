/*
 * Makes sprites over a whole texture or with none, and maps points of a sprite to texture
 * coordinates.
 */
#include "engine/render/Sprite.h"

namespace landrix {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<const Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = std::move(name);
    if (texture) {
        sprite->TextureRect =
            Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    }
    // Moved last, because the size above is read through the pointer.
    sprite->TextureRef = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name, Vec2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = std::move(name);
    sprite->TextureRect = Rect(0.0f, 0.0f, size.x, size.y);
    return sprite;
}

// Flips y, since the point counts up and texture rows count down. For a 32x32 rectangle at (64,
// 32) in a 128x128 texture, the bottom-left (0, 0) gives (0.5, 0.5) and the top-left (0, 1) gives
// (0.5, 0.25).
Vec2 Sprite::UV(Vec2 normalized) const {
    if (!TextureRef) return {normalized.x, 1.0f - normalized.y};
    const float width = static_cast<float>(TextureRef->Width());
    const float height = static_cast<float>(TextureRef->Height());
    return {(TextureRect.x + normalized.x * TextureRect.width) / width,
            (TextureRect.y + (1.0f - normalized.y) * TextureRect.height) / height};
}

}  // namespace landrix
