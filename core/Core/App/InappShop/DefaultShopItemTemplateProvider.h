#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/InappShop/IShopItemTemplateProvider.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

// A table of item templates, content: the first entry with the id gives its template.
class DefaultShopItemTemplateProvider final : public IShopItemTemplateProvider {
public:
    LANDRIX_INTERFACES(IShopItemTemplateProvider);

    struct TemplateModel {
        std::string Id;
        std::shared_ptr<const Prefab> Template;
    };

    std::vector<TemplateModel> _templates;

    std::shared_ptr<const Prefab> GetTemplate(std::string_view itemId) const override {
        for (const auto& entry : _templates)
            if (entry.Id == itemId) return entry.Template;
        return nullptr;
    }
};

}  // namespace landrix
