#pragma once

#include <string>

#include "core/Core/Analytics/Events/PurchaseEventBase.h"

namespace landrix {

// A purchase, with its nominal cost and its cost in the player's currency.
class InappPurchaseEvent final : public PurchaseEventBase {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Payment"};

    InappPurchaseEvent(const std::string& productName, Decimal nominalCost, PaymentType paymentType,
                       const std::string& userCurrency, Decimal actualCost, const std::string& productId,
                       const std::string& transactionId)
        : PurchaseEventBase(Attribute, "currencyUser", "amountUser", productName, nominalCost, paymentType,
                            userCurrency, actualCost, productId, transactionId) {}
};

}  // namespace landrix
