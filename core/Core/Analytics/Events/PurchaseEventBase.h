#pragma once

#include <string>
#include <string_view>

#include "core/Core/Analytics/AnalyticsEvent.h"
#include "core/Core/Analytics/Events/PaymentType.h"
#include "core/Utilities/Extensions/EnumExtensions.h"

namespace landrix {

// The parameters of a purchase; the two forms differ only in the names of the player's currency
// and of the cost in it.
class PurchaseEventBase : public AnalyticsEvent {
protected:
    PurchaseEventBase(const AnalyticsEventAttribute& attribute, std::string_view currencyKey,
                      std::string_view revenueKey, const std::string& productName, Decimal nominalCost,
                      PaymentType paymentType, const std::string& userCurrency, Decimal actualCost,
                      const std::string& productId, const std::string& transactionId)
        : AnalyticsEvent(attribute) {
        AddParam("pack", productName);
        AddParam("amount", nominalCost);
        AddParam("extra", EnumExtensions::ToMemberName(paymentType));
        AddParam(currencyKey, userCurrency);
        AddParam(revenueKey, actualCost);
        AddParam("product", productId);
        AddParam("id", transactionId);
    }
};

}  // namespace landrix
