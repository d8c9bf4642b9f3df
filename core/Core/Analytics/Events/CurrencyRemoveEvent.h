/*
 * Names the event for a shrinking currency and leaves the whole parameter list to
 * CurrencyChangeEvent. The amount is handed on exactly as the caller gives it, with no change of
 * sign here.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/Core/Analytics/Events/CurrencyChangeEvent.h"

namespace landrix {

// A currency shrank in a batch of wallet changes.
class CurrencyRemoveEvent final : public CurrencyChangeEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Currency Remove"};

    CurrencyRemoveEvent(const std::string& type, const std::string& sourceType, const std::string& sourceId,
                        std::int32_t amount, std::int32_t balance, std::int32_t levelNumber,
                        const std::string& customId)
        : CurrencyChangeEvent(Attribute, type, sourceType, sourceId, amount, balance, levelNumber, customId) {
    }
};

}  // namespace landrix
