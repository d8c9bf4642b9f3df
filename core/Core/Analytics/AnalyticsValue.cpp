/*
 * Keeps analytics parameters as a vector of name and value pairs searched from the front, and
 * turns values into JSON text, plain text or numbers. The two types call each other: a dictionary
 * writes each entry through its value, and a value that holds a dictionary calls back into it, so
 * nesting of any depth is written by recursion. The text and number readers of the dictionary go
 * through Find and turn a missing name into a default.
 */
#include "core/Core/Analytics/AnalyticsValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

namespace landrix {

// Going through Set merges repeated names: {a:1, b:2, a:3} becomes a:3, b:2.
AnalyticsParams::AnalyticsParams(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
}

void AnalyticsParams::Set(std::string_view name, AnalyticsValue value) {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const Entry& entry) { return entry.first == name; });
    if (found != _entries.end()) {
        found->second = std::move(value);
    } else {
        _entries.emplace_back(std::string(name), std::move(value));
    }
}

// The pointer leads into the vector, so adding or removing an entry can invalidate it; use it
// before the next change.
const AnalyticsValue* AnalyticsParams::Find(std::string_view name) const {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const Entry& entry) { return entry.first == name; });
    return found == _entries.end() ? nullptr : &found->second;
}

void AnalyticsParams::Remove(std::string_view name) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.first == name; });
}

std::string AnalyticsParams::TextOf(std::string_view name) const {
    const AnalyticsValue* value = Find(name);
    // Null is tested here because ToPlainText would turn it into the word "null".
    return value && !value->IsNull() ? value->ToPlainText() : std::string();
}

double AnalyticsParams::NumberOf(std::string_view name) const {
    const AnalyticsValue* value = Find(name);
    return value ? value->ToDouble().value_or(0.0) : 0.0;
}

// Order counts: the same names and values set in a different order compare as unequal.
bool operator==(const AnalyticsParams& a, const AnalyticsParams& b) {
    return a._entries == b._entries;
}

namespace {

// The text must be valid UTF-8, since dump throws on anything else by default.
std::string QuotedText(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::string FloatText(float number) {
    // Non-finite floats are texts, as the JSON layer writes them.
    if (std::isnan(number)) return "\"NaN\"";
    if (std::isinf(number)) return number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char text[32];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // float, so 3.0f becomes 3 with no decimal point. 32 characters are enough for any float.
    auto end = std::to_chars(text, text + sizeof(text), number).ptr;
    return std::string(text, end);
}

}  // namespace

std::string AnalyticsParams::ToJsonText() const {
    std::string text = "{";
    for (const auto& [name, value] : _entries) {
        // A length above 1 means an entry already follows the opening brace, so the first entry
        // gets no comma.
        if (text.size() > 1) text += ',';
        text += QuotedText(name);
        text += ':';
        text += value.ToJsonText();
    }
    return text + "}";
}

std::string AnalyticsValue::ToJsonText() const {
    struct Writer {
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(const std::string& text) const { return QuotedText(text); }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return FloatText(number); }
        std::string operator()(const Decimal& number) const { return number.ToString(); }
        std::string operator()(const AnalyticsParams& dictionary) const { return dictionary.ToJsonText(); }
    };
    return std::visit(Writer{}, _value);
}

std::string AnalyticsValue::ToPlainText() const {
    // Only a top-level text loses its quotes; texts inside a nested dictionary keep them, as in
    // {"a":"b"}.
    if (const auto* text = AsText()) return *text;
    return ToJsonText();
}

std::optional<double> AnalyticsValue::ToDouble() const {
    struct Reader {
        std::optional<double> operator()(std::nullptr_t) const { return 0.0; }
        // Texts are not parsed: "12" gives none, which NumberOf then reports as 0.
        std::optional<double> operator()(const std::string&) const { return std::nullopt; }
        std::optional<double> operator()(std::int32_t number) const { return number; }
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        std::optional<double> operator()(std::int64_t number) const { return static_cast<double>(number); }
        std::optional<double> operator()(float number) const { return number; }
        std::optional<double> operator()(const Decimal& number) const { return number.ToDouble(); }
        std::optional<double> operator()(const AnalyticsParams&) const { return std::nullopt; }
    };
    return std::visit(Reader{}, _value);
}

}  // namespace landrix
