#pragma once

#include <string>
#include <vector>

namespace landrix {

// Item ids the configuration editor offers as hunt item names.
class IIdForPurchaseProvider {
public:
    virtual ~IIdForPurchaseProvider() = default;
    virtual std::vector<std::string> GetIds() const = 0;
};

}  // namespace landrix
