#pragma once

#include <cstdint>
#include <string>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// The parameters a currency's growth and its shrinking share. The level number goes out as text.
class CurrencyChangeEvent : public AnalyticsEvent {
protected:
    CurrencyChangeEvent(const AnalyticsEventAttribute& attribute, const std::string& type,
                        const std::string& sourceType, const std::string& sourceId, std::int32_t amount,
                        std::int32_t balance, std::int32_t levelNumber, const std::string& customId)
        : AnalyticsEvent(attribute) {
        AddParam("type", type);
        AddParam("source_type", sourceType);
        AddParam("source_id", sourceId);
        AddParam("amount", amount);
        AddParam("balance", balance);
        AddParam("id", customId);
        AddParam("level_number", std::to_string(levelNumber));
    }
};

}  // namespace landrix
