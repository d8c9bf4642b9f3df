/*
 * Decodes one codepoint a call: the lead byte sets the length, the first bits and the smallest
 * value allowed, then the following bytes add six bits each. The caller must pass a position
 * inside the text.
 */
#include "engine/ui/Utf8.h"

namespace landrix::Utf8 {

char32_t Decode(std::string_view text, std::size_t& byte) {
    const auto lead = static_cast<unsigned char>(text[byte]);
    std::size_t length = 1;
    char32_t codepoint = lead;
    char32_t minimum = 0;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        codepoint = lead & 0x07u;
        minimum = 0x10000;
    } else if (lead >= 0xE0) {
        length = 3;
        codepoint = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xC0) {
        length = 2;
        codepoint = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0x80) {
        ++byte;
        return Replacement;
    }
    // Leads from 0xF8 up took the three-byte branch above and are turned away here.
    if (lead >= 0xF8 || byte + length > text.size()) {
        ++byte;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[byte + i]);
        if ((next & 0xC0u) != 0x80u) {
            ++byte;
            return Replacement;
        }
        // For C3 A9, 0x03 shifted by six is 0xC0, and 0x29 makes it 0xE9.
        codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    if (codepoint < minimum || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        ++byte;
        return Replacement;
    }
    byte += length;
    return codepoint;
}

}  // namespace landrix::Utf8
