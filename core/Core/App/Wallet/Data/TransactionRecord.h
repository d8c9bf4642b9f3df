#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Core/App/Wallet/Data/CurrencySettings.h"

namespace landrix {

// One change of one wallet item, as a handler reports it.
struct TransactionRecord {
    // Null for an item without configuration.
    std::shared_ptr<const CurrencySettings> Settings;
    std::string Currency;
    // Signed: whole seconds for a timed currency, +1 / -1 for an on/off item.
    std::int32_t Change = 0;
    // The balance after the change, as the reporting handler counts it.
    std::int32_t Final = 0;
    std::string SourceType;
    std::string SourceId;

    friend bool operator==(const TransactionRecord&, const TransactionRecord&) = default;
};

}  // namespace landrix
