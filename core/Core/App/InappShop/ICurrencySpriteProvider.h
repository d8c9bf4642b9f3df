#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace landrix {

// Where a currency's icon comes from, by the currency's wallet key.
class ICurrencySpriteProvider {
public:
    virtual ~ICurrencySpriteProvider() = default;
    // Null when the key has no icon.
    virtual std::shared_ptr<const Sprite> GetSprite(std::string_view id) const = 0;
};

}  // namespace landrix
