/*
 * Checks AES-GCM through round trips of Seal and Open. Seal returns one string that starts with
 * the nonce and also carries the ciphertext and the tag; Open gives the plain text back, or
 * nullopt when the message does not authenticate. A key of the wrong size already fails in the
 * constructor.
 */
#include "engine/crypto/AesGcm.h"

#include <gtest/gtest.h>

#include <string>

namespace landrix {
namespace {

const std::string KeyA(AesGcm::KeySize, 'a');
const std::string KeyB(AesGcm::KeySize, 'b');

TEST(AesGcm, ASealedMessageOpensUnderItsKeyOnly) {
    const AesGcm cipher(KeyA);
    // The empty text is the smallest case: its sealed form is a nonce and a tag with no ciphertext
    // between them.
    for (const std::string& plain : {std::string(), std::string("token"), std::string(1000, 'x')}) {
        const std::string sealed = cipher.Seal(plain);
        EXPECT_EQ(sealed.size(), AesGcm::NonceSize + plain.size() + AesGcm::TagSize);
        EXPECT_EQ(cipher.Open(sealed), plain);
        EXPECT_EQ(AesGcm(KeyB).Open(sealed), std::nullopt);
    }
}

TEST(AesGcm, EachSealHasItsOwnNonceSoEqualTextsDoNotLookEqual) {
    const AesGcm cipher(KeyA);
    const std::string first = cipher.Seal("same token");
    const std::string second = cipher.Seal("same token");
    EXPECT_NE(first.substr(0, AesGcm::NonceSize), second.substr(0, AesGcm::NonceSize));
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find("same token"), std::string::npos);
}

TEST(AesGcm, AnyChangedByteOrACutMessageFailsToOpen) {
    const AesGcm cipher(KeyA);
    const std::string sealed = cipher.Seal("refresh token");
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        // One flipped bit at every index covers the nonce and the tag as well as the ciphertext.
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        EXPECT_EQ(cipher.Open(changed), std::nullopt) << "byte " << i;
    }
    EXPECT_EQ(cipher.Open(sealed.substr(0, sealed.size() - 1)), std::nullopt);
    // One byte less than a sealed empty text, so no valid message can be this short.
    EXPECT_EQ(cipher.Open(sealed.substr(0, AesGcm::NonceSize + AesGcm::TagSize - 1)), std::nullopt);
}

TEST(AesGcm, AKeyOfAnotherSizeIsRefused) {
    EXPECT_THROW(AesGcm(std::string(16, 'k')), std::invalid_argument);
    EXPECT_THROW(AesGcm(std::string()), std::invalid_argument);
}

}  // namespace
}  // namespace landrix
