#pragma once

#include <cstdint>
#include <string_view>

#include "core/Core/App/Wallet/SourceData.h"

namespace landrix {

// The wallet as its callers reach it. A currency is named by its wallet key, the member name of
// its enumeration ("Money" for ConsumableCurrencyType::Money).
class IWallet {
public:
    virtual ~IWallet() = default;

    // Adds the amount to the balance at once, in one batch, and raises the wallet's change
    // notification with the source (which carries its position to the currency widgets).
    virtual void Add(std::string_view currency, double value, const SourceData& source) = 0;
    // When the integer balance is below the amount, false and nothing changes; otherwise removes
    // it in one batch.
    virtual bool Remove(std::string_view currency, double value, const SourceData& source) = 0;
    // The integer balance of the currency.
    virtual std::int32_t GetBalance(std::string_view currency) = 0;
};

}  // namespace landrix
