#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Decimal.h"

namespace landrix {

class AnalyticsValue;

// An insertion-ordered dictionary of analytics parameters: setting a name that is already present
// replaces its value in place, so the first setting decides the order.
class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams() = default;
    AnalyticsParams(std::initializer_list<Entry> entries);

    void Set(std::string_view name, AnalyticsValue value);
    // Null when the name is not present.
    const AnalyticsValue* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    void Remove(std::string_view name);
    // The value's plain text; empty when the name is missing or null.
    std::string TextOf(std::string_view name) const;
    // The value as a number; 0 when the name is missing, null or not a number.
    double NumberOf(std::string_view name) const;

    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    // A JSON object with the entries in order.
    std::string ToJsonText() const;

    friend bool operator==(const AnalyticsParams&, const AnalyticsParams&);

private:
    std::vector<Entry> _entries;
};

// One parameter value: text, a 32- or 64-bit integer, a 32-bit float, a decimal, a nested
// dictionary or null. Each kind keeps its own type, so the drivers write 3 as 3 and 0.0123f as
// 0.0123.
class AnalyticsValue {
public:
    using Variant = std::variant<std::nullptr_t, std::string, std::int32_t, std::int64_t, float, Decimal,
                                 AnalyticsParams>;

    AnalyticsValue() : _value(nullptr) {}
    AnalyticsValue(std::nullptr_t) : _value(nullptr) {}
    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : _value(std::string(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text)) {}
    AnalyticsValue(std::int32_t number) : _value(number) {}
    AnalyticsValue(std::int64_t number) : _value(number) {}
    AnalyticsValue(float number) : _value(number) {}
    AnalyticsValue(Decimal number) : _value(number) {}
    AnalyticsValue(AnalyticsParams dictionary) : _value(std::move(dictionary)) {}

    const Variant& Value() const { return _value; }
    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
    const std::string* AsText() const { return std::get_if<std::string>(&_value); }

    // The value as JSON text: a text in quotes, a float in its shortest round-trip form, a decimal
    // with every digit, null as null.
    std::string ToJsonText() const;
    // A text as it is; anything else as its JSON text.
    std::string ToPlainText() const;
    // The value as a number (0 for null); a text or a dictionary gives none.
    std::optional<double> ToDouble() const;

    friend bool operator==(const AnalyticsValue&, const AnalyticsValue&) = default;

private:
    Variant _value;
};

}  // namespace landrix
