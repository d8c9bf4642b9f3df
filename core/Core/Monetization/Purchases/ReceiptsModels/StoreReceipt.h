/*
 * Immutable record of a store purchase, filled once by the constructor and read through the
 * receipt interface or the accessors of the concrete class.
 */
#pragma once

#include <string>
#include <utility>

#include "core/Core/Monetization/Purchases/ReceiptsModels/IReceipt.h"
#include "engine/math/Decimal.h"

namespace landrix {

// A receipt of the phone's app store: its order id is the transaction id.
class StoreReceipt final : public IReceipt {
public:
    StoreReceipt(std::string productId, std::string orderId, Decimal price, std::string currencyCode)
        : _productId(std::move(productId)),
          _orderId(std::move(orderId)),
          _price(price),
          _currencyCode(std::move(currencyCode)) {}

    const std::string& ProductId() const override { return _productId; }
    // TransactionID and OrderId return the same string, so code that knows only IReceipt
    // identifies the purchase by its order id. The reference is valid only while the receipt
    // lives.
    const std::string& TransactionID() const override { return _orderId; }
    const std::string& OrderId() const { return _orderId; }
    const Decimal& Price() const { return _price; }
    const std::string& CurrencyCode() const { return _currencyCode; }

private:
    std::string _productId;
    std::string _orderId;
    Decimal _price;
    std::string _currencyCode;
};

}  // namespace landrix
