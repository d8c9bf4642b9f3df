/*
 * Carries a number's decimal text alongside its double, using two thread-local states. For
 * reading, the texts sit in a map keyed by node address, which Of consults while a
 * ReadingNumberTexts lives. For writing, Exact packs double and text into one binary node while a
 * WritingNumberTexts lives. SettleTextedNumbers joins the two by turning packed nodes into plain
 * doubles and filling the map.
 */
#include "engine/json/JsonNumberText.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace landrix {
namespace {

// Binary nodes never come from JSON text, so one of this subtype can only be a texted number:
// the double's bytes, then the text.
constexpr std::uint64_t TextedNumberSubtype = 0x4e554d;

// Not owned: the map must outlive the ReadingNumberTexts that points here.
thread_local const detail::NumberTexts* t_reading = nullptr;
thread_local int t_writing = 0;

}  // namespace

std::optional<std::string_view> JsonNumberText::Of(const JsonValue& number) {
    if (!t_reading || !number.is_number_float()) return std::nullopt;
    // The lookup is by address, so a copy of a parsed node has no text.
    const auto found = t_reading->find(&number);
    if (found == t_reading->end()) return std::nullopt;
    return found->second;
}

JsonValue JsonNumberText::Exact(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return t_writing > 0 ? detail::TextedNumber(value, text) : JsonValue(value);
}

JsonValue detail::TextedNumber(double value, std::string_view text) {
    std::vector<std::uint8_t> bytes(sizeof value + text.size());
    std::memcpy(bytes.data(), &value, sizeof value);
    std::memcpy(bytes.data() + sizeof value, text.data(), text.size());
    return JsonValue::binary(std::move(bytes), TextedNumberSubtype);
}

std::optional<std::string_view> detail::TextOfTextedNumber(const JsonValue& json) {
    if (!json.is_binary()) return std::nullopt;
    const auto& binary = json.get_binary();
    if (!binary.has_subtype() || binary.subtype() != TextedNumberSubtype || binary.size() < sizeof(double))
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(binary.data()) + sizeof(double),
                            binary.size() - sizeof(double));
}

void detail::SettleTextedNumbers(JsonValue& json, NumberTexts& texts) {
    if (json.is_structured()) {
        for (auto& element : json) SettleTextedNumbers(element, texts);
    } else if (const auto text = TextOfTextedNumber(json)) {
        double value = 0;
        std::memcpy(&value, json.get_binary().data(), sizeof value);
        // The text is copied before the next line overwrites the node, because the view points
        // into the node's own bytes.
        texts.emplace(&json, std::string(*text));
        json = value;
    }
}

// The outer map is remembered so that a nested read gives it back when it ends.
detail::ReadingNumberTexts::ReadingNumberTexts(const NumberTexts& texts) : _outer(t_reading) { t_reading = &texts; }
detail::ReadingNumberTexts::~ReadingNumberTexts() { t_reading = _outer; }

detail::WritingNumberTexts::WritingNumberTexts() { ++t_writing; }
detail::WritingNumberTexts::~WritingNumberTexts() { --t_writing; }

}  // namespace landrix
