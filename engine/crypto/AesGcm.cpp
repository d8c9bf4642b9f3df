/*
 * Seals and opens byte strings with AES-256-GCM through OpenSSL's EVP interface. A sealed message
 * is one string with the nonce first and the tag last, so Open can cut it apart by fixed sizes
 * without a header. Both directions make a fresh cipher context for each call and share only the
 * key, which the destructor wipes. Failing library calls throw CryptoError, whereas a message that
 * fails authentication comes back as null.
 */
#include "engine/crypto/AesGcm.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace landrix {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

Context NewContext() {
    Context context(EVP_CIPHER_CTX_new());
    if (!context) throw CryptoError("Can't make a cipher context");
    return context;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// EVP takes lengths as int, so a larger size would be cut or turn negative in the cast.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("A message too long to seal");
    return static_cast<int>(size);
}

}  // namespace

AesGcm::AesGcm(std::string key) : _key(std::move(key)) {
    if (_key.size() != KeySize) throw std::invalid_argument("An AES-256 key is 32 bytes");
}

AesGcm::~AesGcm() { OPENSSL_cleanse(_key.data(), _key.size()); }

std::string AesGcm::Seal(std::string_view plain) const {
    std::string sealed = RandomBytes(NonceSize);
    // Sized once here because out points into this buffer, and a later resize could move it. A
    // 5-byte text takes 12 + 5 + 16 = 33 bytes.
    sealed.resize(NonceSize + plain.size() + TagSize);
    auto context = NewContext();
    unsigned char* out = Bytes(sealed) + NonceSize;
    int written = 0;
    int finished = 0;
    // GCM keeps the text's length, so the tag lands right behind the ciphertext. It can only be
    // fetched after the final step.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(_key), Bytes(sealed)) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &written, Bytes(plain), Length(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + written, &finished) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TagSize),
                            out + written + finished) != 1)
        throw CryptoError("Can't seal a message");
    return sealed;
}

std::optional<std::string> AesGcm::Open(std::string_view sealed) const {
    // A sealed empty text is exactly 28 bytes. Without this check the subtraction below would wrap
    // around.
    if (sealed.size() < NonceSize + TagSize) return std::nullopt;
    const std::string_view nonce = sealed.substr(0, NonceSize);
    const std::string_view cipher = sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize);
    std::string tag(sealed.substr(sealed.size() - TagSize));
    std::string plain(cipher.size(), '\0');
    auto context = NewContext();
    int written = 0;
    int finished = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(_key), Bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(plain), &written, Bytes(cipher), Length(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TagSize), Bytes(tag)) != 1)
        throw CryptoError("Can't open a message");
    // The tag is checked here: a wrong key or a changed byte ends in failure.
    if (EVP_DecryptFinal_ex(context.get(), Bytes(plain) + written, &finished) != 1) {
        // The update step has already written unauthenticated text here, so it is wiped before the
        // buffer is released.
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(written + finished));
    return plain;
}

std::string AesGcm::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(Bytes(bytes), Length(count)) != 1) throw CryptoError("No secure random bytes");
    return bytes;
}

}  // namespace landrix
