/*
 * Pins Base64 to the padded standard alphabet in both directions, and Decode to strict input that
 * yields nullopt for non-canonical text.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace landrix {
namespace {

TEST(Base64, EncodesTheStandardVectorsAndDecodesThemBack) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RefusesTextThatIsNotCanonical) {
    // "Zh==" is padded correctly, but 'h' is 33 (100001) and its low four bits lie beyond the
    // single decoded byte. They have to be zero, as in "Zg==".
    for (const char* text : {"Zg", "Zg=", "Zm9v=", "Z===", "Zg==Zg==", "Zm9*", "Zm 9", "Zh==", "Zm9=", "===="}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace landrix
