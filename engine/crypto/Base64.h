#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace landrix {

// The standard alphabet with "=" padding (RFC 4648, section 4).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Null for text that is not canonical Base64 (a wrong length, a character outside the
    // alphabet, padding anywhere but the end, or unused bits that are not zero).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace landrix
