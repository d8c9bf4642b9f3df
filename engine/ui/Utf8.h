#pragma once

#include <cstddef>
#include <string_view>

namespace landrix::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

// The codepoint whose UTF-8 sequence starts at `byte`, moving `byte` past it. A malformed,
// overlong or cut-off sequence reads as U+FFFD and moves one byte on.
char32_t Decode(std::string_view text, std::size_t& byte);

}  // namespace landrix::Utf8
