#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/InappShop/ICurrencySpriteProvider.h"

namespace landrix {

// The settings asset of currency icons: one sprite per currency key.
class DefaultCurrencySpriteProvider final : public ICurrencySpriteProvider {
public:
    struct SpriteModel {
        std::string Id;
        std::shared_ptr<const landrix::Sprite> Sprite;
    };

    explicit DefaultCurrencySpriteProvider(std::vector<SpriteModel> sprites = {})
        : _sprites(std::move(sprites)) {}

    // The first entry's sprite for the key.
    std::shared_ptr<const Sprite> GetSprite(std::string_view id) const override {
        for (const auto& model : _sprites)
            if (model.Id == id) return model.Sprite;
        return nullptr;
    }

private:
    std::vector<SpriteModel> _sprites;
};

}  // namespace landrix
