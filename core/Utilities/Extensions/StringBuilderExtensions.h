#pragma once

#include <string>
#include <string_view>

namespace landrix::StringBuilderExtensions {

// Appends value when condition holds; returns sb for chaining.
inline std::string& AppendIf(std::string& sb, bool condition, std::string_view value) {
    if (condition) sb.append(value);
    return sb;
}

}  // namespace landrix::StringBuilderExtensions
