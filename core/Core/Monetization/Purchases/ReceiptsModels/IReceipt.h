#pragma once

#include <string>

namespace landrix {

// A store's proof of one purchase.
class IReceipt {
public:
    virtual ~IReceipt() = default;
    virtual const std::string& ProductId() const = 0;
    virtual const std::string& TransactionID() const = 0;
};

}  // namespace landrix
