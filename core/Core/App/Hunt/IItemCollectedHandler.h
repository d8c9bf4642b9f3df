#pragma once

#include <string>
#include <utility>
#include <vector>

namespace landrix {

// Receives the items a hunt collection gave, each with its amount.
class IItemCollectedHandler {
public:
    virtual ~IItemCollectedHandler() = default;
    virtual void ItemCollected(const std::vector<std::pair<std::string, double>>& items) = 0;
};

}  // namespace landrix
