/*
 * Gives PurchaseEventBase the attribution SDK's names for the event, the currency and the revenue,
 * and otherwise passes the purchase through. The revenue name receives actualCost, the cost in the
 * player's currency; the nominal cost still goes out under the base's own "amount".
 */
#pragma once

#include <string>

#include "core/Core/Analytics/Events/PurchaseEventBase.h"
#include "engine/sdk/AttributionSdkNames.h"

namespace landrix {

// A purchase under the attribution service's own event and parameter names.
class InappPurchaseEventAF final : public PurchaseEventBase {
public:
    static constexpr AnalyticsEventAttribute Attribute{AttributionSdkNames::PurchaseEvent};

    InappPurchaseEventAF(const std::string& productName, Decimal nominalCost, PaymentType paymentType,
                         const std::string& userCurrency, Decimal actualCost, const std::string& productId,
                         const std::string& transactionId)
        : PurchaseEventBase(Attribute, AttributionSdkNames::CurrencyParameter,
                            AttributionSdkNames::RevenueParameter, productName, nominalCost, paymentType,
                            userCurrency, actualCost, productId, transactionId) {}
};

}  // namespace landrix
