/*
 * Hashes the bytes with a single call to OpenSSL's EVP digest and spells the result out in
 * hexadecimal.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace landrix::Md5 {

std::string UpperHex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3F becomes "3" and then "F".
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 15];
    }
    return text;
}

}  // namespace landrix::Md5
