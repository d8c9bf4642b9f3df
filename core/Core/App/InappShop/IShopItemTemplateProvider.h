#pragma once

#include <memory>
#include <string_view>

namespace landrix {

class Prefab;

// The template that shows a purchasable item, by the item's id; null for an item it does not know.
class IShopItemTemplateProvider {
public:
    virtual ~IShopItemTemplateProvider() = default;
    virtual std::shared_ptr<const Prefab> GetTemplate(std::string_view itemId) const = 0;
};

}  // namespace landrix
