/*
 * Converts between bytes and Base64 text by way of 24-bit groups: three bytes are packed from the
 * top down and read out as four 6-bit digits, and decoding packs the digits and reads out the
 * bytes. Both directions rest on one alphabet, which the decoder uses through a reverse table
 * built at compile time.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace landrix {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of each character; -1 for characters outside the alphabet.
constexpr std::array<int, 256> DecodeTable() {
    std::array<int, 256> table{};
    for (auto& value : table) value = -1;
    for (std::size_t i = 0; i < Alphabet.size(); ++i) table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    return table;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                                    static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) text += Alphabet[(group >> shift) & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero. The single byte 0x4D gives the group 0x4D0000, whose
        // first two digits are 19 and 16, hence "TQ==".
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += rest == 2 ? Alphabet[(group >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    static constexpr auto table = DecodeTable();
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be short. An "=" anywhere else is looked up as a digit, finds -1
        // and fails the decode.
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int value = 0;
            if (k < digits) {
                value = table[static_cast<unsigned char>(text[i + k])];
                if (value < 0) return std::nullopt;
            }
            // Padding shifts in zeros, so the group is 24 bits wide and the byte shifts below fit
            // each case.
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        bytes += static_cast<char>(group >> 16 & 0xFF);
        if (digits >= 3) bytes += static_cast<char>(group >> 8 & 0xFF);
        if (digits == 4) bytes += static_cast<char>(group & 0xFF);
        // The bits after the last whole byte must be zero, so each byte string has one text.
        if (digits == 2 && (group & 0xFFFF) != 0) return std::nullopt;
        // "TWE=" passes with the group 0x4D6100, but "TWF=" gives 0x4D6140 and is refused.
        if (digits == 3 && (group & 0xFF) != 0) return std::nullopt;
    }
    return bytes;
}

}  // namespace landrix
