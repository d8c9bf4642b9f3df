/*
 * Cuts version text at its dots and prints it back, holding a missing component as -1 in between.
 */
#include "core/Core/App/Profile/VersionNumber.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace landrix {

VersionNumber::VersionNumber(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed) throw std::invalid_argument("\"" + std::string(text) + "\" is not a version");
    *this = *parsed;
}

VersionNumber::VersionNumber(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision)
    : _major(major), _minor(minor), _build(build), _revision(revision) {}

std::optional<VersionNumber> VersionNumber::TryParse(std::string_view text) {
    std::vector<std::int32_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // The empty check refuses "1..2" and "1."; the digit check refuses "1.-2", whose minus
        // sign from_chars would accept.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // With digits alone left, this catches overflow: 2147483647 passes, 2147483648 doesn't.
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (parts.size() > 4) return std::nullopt;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) return std::nullopt;
    // "1.2" becomes 1, 2, -1, -1; the -1 makes it order below "1.2.0".
    parts.resize(4, -1);
    return VersionNumber(parts[0], parts[1], parts[2], parts[3]);
}

std::string VersionNumber::ToString() const {
    std::string text = std::to_string(_major) + "." + std::to_string(_minor);
    if (_build >= 0) text += "." + std::to_string(_build);
    // A revision is printed only after a build, since alone it would read back as the build.
    if (_build >= 0 && _revision >= 0) text += "." + std::to_string(_revision);
    return text;
}

}  // namespace landrix
