#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace landrix {

class DefaultCurrencySpriteProvider;
class Image;

// Shows a currency's icon from the sprite table; a key without an icon clears the image.
class CurrencyIconElement final : public Component {
public:
    // Set on the scene object.
    Image* _image = nullptr;
    const DefaultCurrencySpriteProvider* _currencySpriteProvider = nullptr;
    std::string _currencyType;

    // Shows the icon of another currency.
    void Initialize(std::string currencyType);

protected:
    void Awake() override { ShowIcon(); }

private:
    void ShowIcon();
};

}  // namespace landrix
