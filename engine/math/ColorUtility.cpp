/*
 * Parses a colour from text. A leading '#' allows hexadecimal only; otherwise the lower-cased text
 * is looked up among the names and then tried as hexadecimal. The output is assigned only on
 * success.
 */
#include "engine/math/ColorUtility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

namespace landrix {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex(std::string_view digits, Color32& color) {
    // Checked before any arithmetic, so HexDigit's -1 never reaches the sums below. Empty input
    // passes this test and fails on its length.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; })) return false;
    auto pair = [&](std::size_t at) { return static_cast<std::uint8_t>(HexDigit(digits[at]) * 16 + HexDigit(digits[at + 1])); };
    // Multiplying by 17 repeats the digit: 'A' is 10, giving 170, the same as "AA".
    auto single = [&](std::size_t at) { return static_cast<std::uint8_t>(HexDigit(digits[at]) * 17); };
    switch (digits.size()) {
        case 3: color = {single(0), single(1), single(2), 255}; return true;
        case 4: color = {single(0), single(1), single(2), single(3)}; return true;
        case 6: color = {pair(0), pair(2), pair(4), 255}; return true;
        case 8: color = {pair(0), pair(2), pair(4), pair(6)}; return true;
        default: return false;
    }
}

// Names must be lower case to match the lowered input. Some differ from the Color constants:
// "green" is 128 here, while Color::green is full intensity.
constexpr std::array<std::pair<std::string_view, Color32>, 22> kNamed{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},    {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},      {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},  {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},     {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},    {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color32& color) {
    if (text.empty()) return false;
    if (text.front() == '#') return ParseHex(text.substr(1), color);
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, value] : kNamed) {
        if (lower == name) {
            color = value;
            return true;
        }
    }
    return ParseHex(text, color);
}

}  // namespace landrix
