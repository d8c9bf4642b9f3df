#pragma once

#include <string_view>

namespace landrix::AttributionSdkNames {

// The attribution service's predefined names of a purchase and of its currency and revenue.
inline constexpr std::string_view PurchaseEvent = "purchase";
inline constexpr std::string_view CurrencyParameter = "currency";
inline constexpr std::string_view RevenueParameter = "revenue";

}  // namespace landrix::AttributionSdkNames
