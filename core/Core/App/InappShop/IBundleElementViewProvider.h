#pragma once

#include <cstdint>
#include <string_view>

namespace landrix {

class BaseBundleViewElement;
class Transform;

// Makes the view of a bundle's item under a root; null when it has none for the item.
class IBundleElementViewProvider {
public:
    virtual ~IBundleElementViewProvider() = default;
    virtual BaseBundleViewElement* GetElement(std::string_view bundleIdentifier, std::int32_t amount,
                                              Transform& rootTransform) = 0;
};

}  // namespace landrix
