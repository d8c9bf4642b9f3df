/*
 * Checks the UTF-8 decoder on characters of one to four bytes and on broken input. DecodeAll walks
 * a string from its first byte to its last, so each case also shows where decoding picks up again
 * after an error.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace landrix {
namespace {

std::vector<char32_t> DecodeAll(std::string_view text) {
    std::vector<char32_t> codepoints;
    // Decode moves byte forward itself, which is why the loop has no step. It has to move by at
    // least one byte even on broken input, or the loop would not end.
    for (std::size_t byte = 0; byte < text.size();) codepoints.push_back(Utf8::Decode(text, byte));
    return codepoints;
}

TEST(Utf8Test, DecodesEveryLengthAndReadsBrokenSequencesAsOneReplacementAByte) {
    EXPECT_EQ(DecodeAll("aЖ€😀"), (std::vector<char32_t>{U'a', U'Ж', U'€', U'😀'}));
    const char32_t bad = Utf8::Replacement;
    struct Case {
        // The letter z follows some escapes because it is not a hex digit. A letter from a to f
        // would be read as part of the escape.
        std::string Bytes;
        std::vector<char32_t> Expected;
    };
    const Case cases[] = {
        {"\x80z", {bad, U'z'}},                  // a continuation byte alone
        {"\xD0", {bad}},                         // cut off at the end
        {"\xD0z", {bad, U'z'}},                  // lead without its continuation
        {"\xC0\xAF", {bad, bad}},                // overlong '/'
        {"\xED\xA0\x80", {bad, bad, bad}},       // a surrogate half
        {"\xF8\x88\x80\x80\x80", {bad, bad, bad, bad, bad}},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeAll(c.Bytes), c.Expected) << testing::PrintToString(c.Bytes);
}

}  // namespace
}  // namespace landrix
