#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace landrix {

// A string literal usable as a template argument: Id<"SYSTEM_CAMERA_ID", Camera>.
template <std::size_t N>
struct FixedString {
    char Chars[N]{};

    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, Chars); }
    constexpr std::string_view View() const { return std::string_view(Chars, N - 1); }
};

}  // namespace landrix
