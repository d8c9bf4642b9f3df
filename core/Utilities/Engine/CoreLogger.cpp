/*
 * Expands numbered placeholders in a log message with arguments already turned into JSON text.
 * Malformed input does not throw: text that forms no placeholder is copied as it stands.
 */
#include "core/Utilities/Engine/CoreLogger.h"

#include <cctype>

namespace landrix::detail {

std::string DumpCoreLogArgument(const nlohmann::json& json) {
    // Indent -1 keeps the dump on one line, and the replace handler substitutes invalid UTF-8
    // instead of throwing.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CoreLogArgumentFailure(const std::exception& error) {
    return DumpCoreLogArgument(std::string("(not serializable: ") + error.what() + ")");
}

std::string FormatCoreLogMessage(std::string_view message, const std::vector<std::string>& jsonArgs) {
    std::string out;
    out.reserve(message.size());
    std::size_t i = 0;
    while (i < message.size()) {
        const char c = message[i];
        // A doubled brace yields one literal brace, so "{{0}}" comes out as "{0}".
        if ((c == '{' || c == '}') && i + 1 < message.size() && message[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            while (j < message.size() && std::isdigit(static_cast<unsigned char>(message[j]))) {
                index = index * 10 + static_cast<std::size_t>(message[j] - '0');
                digits = true;
                ++j;
                if (index > jsonArgs.size()) index = jsonArgs.size();  // no overflow on long digit runs
            }
            const std::size_t close = message.find('}', j);
            // Accepts "{0}", "{0,5}" and "{0:x}" alike; whatever follows the index is skipped, not
            // applied.
            if (digits && close != std::string_view::npos &&
                (j == close || message[j] == ',' || message[j] == ':')) {
                // An index without an argument drops the placeholder and adds nothing.
                if (index < jsonArgs.size()) out += jsonArgs[index];
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace landrix::detail
