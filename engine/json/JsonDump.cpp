// Document to text, and object to text. The library writes each scalar; the containers are written
// here so that numbers made by JsonNumberText::Exact come out as their own text.

#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonNumberText.h"

namespace landrix {
namespace {

class TextWriter {
public:
    TextWriter(std::string& out, int indent) : _out(out), _indent(indent) {}

    // Recurses once per container level. level is the depth of json itself: children are indented
    // at level + 1 and the closing bracket at level. With indent 2, {"a":[1]} puts the 1 behind
    // four spaces and the ] behind two.
    void Write(const JsonValue& json, int level) {
        if (json.is_object()) {
            if (json.empty()) return _out.append("{}"), void();
            _out += '{';
            bool first = true;
            for (const auto& [key, value] : json.items()) {
                Separate(first, level + 1);
                // The key goes through the library as a string value to get its quotes and
                // escapes.
                Scalar(JsonValue(key));
                _out += _indent >= 0 ? ": " : ":";
                Write(value, level + 1);
            }
            Close('}', level);
        } else if (json.is_array()) {
            if (json.empty()) return _out.append("[]"), void();
            _out += '[';
            bool first = true;
            for (const auto& element : json) {
                Separate(first, level + 1);
                Write(element, level + 1);
            }
            Close(']', level);
        } else if (const auto text = detail::TextOfTextedNumber(json)) {
            // This test must precede the last branch: to the library the node is binary, and dump
            // would write its bytes as an object.
            _out += *text;
        } else {
            Scalar(json);
        }
    }

private:
    void Scalar(const JsonValue& json) {
        // Invalid UTF-8 becomes the replacement character; the library's default handler would
        // throw.
        _out += json.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
    }

    void Separate(bool& first, int level) {
        if (!first) _out += ',';
        first = false;
        NewLine(level);
    }

    void Close(char bracket, int level) {
        NewLine(level);
        _out += bracket;
    }

    void NewLine(int level) {
        // A negative indent means compact text.
        if (_indent < 0) return;
        _out += '\n';
        _out.append(static_cast<std::size_t>(_indent) * level, ' ');
    }

    std::string& _out;
    int _indent;
};

}  // namespace

std::string Json::Dump(const JsonValue& json, int indent) {
    std::string text;
    TextWriter(text, indent).Write(json, 0);
    return text;
}

std::string Json::ValueToText(const TypeDescription& type, const void* object, int indent) {
    // Has to live until WriteValue returns, since Exact makes texted numbers only while one
    // exists.
    detail::WritingNumberTexts writing;
    return Dump(WriteValue(type, object), indent);
}

}  // namespace landrix
