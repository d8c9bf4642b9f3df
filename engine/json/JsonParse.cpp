// Text to document, and text to object. The library's own parser is driven through its event interface so that depth
// is counted while parsing: a document nested past Json::MaxDepth is never built (its destructor
// and copies would recurse once per level), and every problem, a number beyond the double range
// included, is reported instead of thrown.

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonNumberText.h"

namespace landrix {
namespace {

class DocumentBuilder {
public:
    using number_integer_t = JsonValue::number_integer_t;
    using number_unsigned_t = JsonValue::number_unsigned_t;
    using number_float_t = JsonValue::number_float_t;
    using string_t = JsonValue::string_t;
    using binary_t = JsonValue::binary_t;

    // `keepTexts`: non-integer numbers are built as TextedNumbers.
    DocumentBuilder(JsonValue& root, JsonReport& report, bool keepTexts)
        : _root(root), _report(report), _keepTexts(keepTexts) {}

    bool null() { return Add(nullptr), true; }
    bool boolean(bool value) { return Add(value), true; }
    bool number_integer(number_integer_t value) { return Add(value), true; }
    bool number_unsigned(number_unsigned_t value) { return Add(value), true; }
    bool number_float(number_float_t value, const string_t& text) {
        if (!_keepTexts) return Add(value), true;
        // The library hands the text on with the locale's decimal point in place of '.'.
        std::string canonical = text;
        for (char& c : canonical)
            if ((c < '0' || c > '9') && c != 'e' && c != 'E' && c != '+' && c != '-') c = '.';
        return Add(detail::TextedNumber(value, canonical)), true;
    }
    bool string(string_t& value) { return Add(std::move(value)), true; }
    bool binary(binary_t& value) { return Add(JsonValue::binary(std::move(value))), true; }

    bool start_object(std::size_t) { return Open(JsonValue::object()); }
    bool key(string_t& name) {
        _member = &(*_open.back())[name];
        return true;
    }
    bool end_object() { return _open.pop_back(), true; }
    bool start_array(std::size_t) { return Open(JsonValue::array()); }
    bool end_array() { return _open.pop_back(), true; }

    bool parse_error(std::size_t, const std::string&, const JsonValue::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string message = error.what();
        if (auto end = message.find("] "); message.starts_with("[json.exception") && end != std::string::npos)
            message.erase(0, end + 2);
        _report.Add(JsonError(std::move(message)));
        return false;
    }

private:
    JsonValue* Add(JsonValue value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        JsonValue& container = *_open.back();
        if (container.is_array()) {
            auto& elements = container.get_ref<JsonValue::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *_member = std::move(value);
        return _member;
    }

    bool Open(JsonValue container) {
        if (_open.size() == static_cast<std::size_t>(Json::MaxDepth)) {
            _report.Add(JsonError(detail::NestingTooDeep()));
            return false;
        }
        _open.push_back(Add(std::move(container)));
        return true;
    }

    JsonValue& _root;
    JsonReport& _report;
    bool _keepTexts;
    // The containers being filled, outermost first; a container's own storage only grows while
    // none of its children is open, so the pointers stay valid.
    std::vector<JsonValue*> _open;
    JsonValue* _member = nullptr;
};

}  // namespace

std::string detail::NestingTooDeep() {
    return "nesting deeper than " + std::to_string(Json::MaxDepth) + " levels";
}

JsonValue Json::Parse(std::string_view text) {
    JsonValue json;
    TryParse(text, json).ThrowIfFailed();
    return json;
}

JsonReport Json::TryParse(std::string_view text, JsonValue& json) {
    JsonReport report;
    JsonValue built;
    DocumentBuilder builder(built, report, false);
    if (JsonValue::sax_parse(text, &builder) && report) json = std::move(built);
    return report;
}

JsonReport detail::ParseKeepingNumberTexts(std::string_view text, JsonValue& json, NumberTexts& texts) {
    JsonReport report;
    JsonValue built;
    DocumentBuilder builder(built, report, true);
    if (!JsonValue::sax_parse(text, &builder) || !report) return report;
    json = std::move(built);
    // Only now, in its final place, does every node have the address its text is kept under.
    SettleTextedNumbers(json, texts);
    return report;
}

JsonReport Json::PopulateValueFromText(const TypeDescription& type, void* object, std::string_view text,
                                       const JsonReadOptions& options, bool all) {
    JsonValue json;
    detail::NumberTexts texts;
    if (auto report = detail::ParseKeepingNumberTexts(text, json, texts); !report) return report;
    detail::ReadingNumberTexts reading(texts);
    return all ? TryPopulateValue(type, object, json, options) : PopulateValue(type, object, json, options);
}

}  // namespace landrix
