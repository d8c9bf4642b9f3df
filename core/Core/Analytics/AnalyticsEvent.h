#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Decimal.h"

namespace landrix {

// One parameter of an analytics event: its wire name and its value.
struct AnalyticsParameter {
    using ValueType = std::variant<int, std::string, Decimal>;

    std::string Name;
    ValueType Value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// An event of the analytics catalogue, as the drivers send it: a wire name ("Line Complete") and
// its parameters in order.
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    virtual std::string_view EventName() const = 0;
    virtual std::vector<AnalyticsParameter> Parameters() const = 0;
};

}  // namespace landrix
