#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/json/JsonError.h"
#include "engine/json/JsonValue.h"

namespace landrix {

// The decimal text of a number, for values that keep every digit and their scale (Decimal). A
// document holds numbers as doubles, so the text forms of Json carry the text beside it:
// - while text is read (PopulateFromText, TryPopulateFromText, ReadText), Of gives the text a
//   non-integer number had in it;
// - while text is written (ToText), a number made by Exact is written as its text.
// Elsewhere a document holds the nearest double and Of has no text.
class JsonNumberText {
public:
    static std::optional<std::string_view> Of(const JsonValue& number);
    // `text` is a JSON number ("-12.50", "1e3").
    static JsonValue Exact(std::string_view text);
};

namespace detail {

// The texts of a document's non-integer numbers, by node.
using NumberTexts = std::unordered_map<const JsonValue*, std::string>;

// A number with its text in a document being built or written (a node no JSON text makes).
JsonValue TextedNumber(double value, std::string_view text);
// The text of a TextedNumber, or none.
std::optional<std::string_view> TextOfTextedNumber(const JsonValue& json);
// Json::TryParse that also keeps the texts of the document's non-integer numbers.
JsonReport ParseKeepingNumberTexts(std::string_view text, JsonValue& json, NumberTexts& texts);
// Turns every TextedNumber of a finished document into its double, keeping its text in `texts`.
void SettleTextedNumbers(JsonValue& json, NumberTexts& texts);

// While one lives, JsonNumberText::Of reads these texts.
class ReadingNumberTexts {
public:
    explicit ReadingNumberTexts(const NumberTexts& texts);
    ReadingNumberTexts(const ReadingNumberTexts&) = delete;
    ReadingNumberTexts& operator=(const ReadingNumberTexts&) = delete;
    ~ReadingNumberTexts();

private:
    const NumberTexts* _outer;
};

// While one lives, JsonNumberText::Exact makes TextedNumbers.
class WritingNumberTexts {
public:
    WritingNumberTexts();
    WritingNumberTexts(const WritingNumberTexts&) = delete;
    WritingNumberTexts& operator=(const WritingNumberTexts&) = delete;
    ~WritingNumberTexts();
};

}  // namespace detail
}  // namespace landrix
