#pragma once

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "engine/scene/Ref.h"

namespace landrix {

class SpriteRenderer;

// A pooled world sprite, as the tray icons are.
class PoolableSpriteObject final : public BaseMonoPoolable {
public:
    // Template content.
    Ref<SpriteRenderer> _spriteRenderer;
    SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.Get(); }
};

}  // namespace landrix
