#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace landrix {

// A dotted version of two to four non-negative integers: major.minor[.build[.revision]].
// Versions compare component by component; a missing component orders below any present one,
// so 1.2 < 1.2.0 < 1.2.0.0.
class VersionNumber {
public:
    // Throws std::invalid_argument for text that is not such a version.
    explicit VersionNumber(std::string_view text);
    VersionNumber(std::int32_t major, std::int32_t minor, std::int32_t build = -1, std::int32_t revision = -1);

    // Digits only, no signs or blanks; each component fits a 32-bit integer.
    static std::optional<VersionNumber> TryParse(std::string_view text);

    std::int32_t Major() const { return _major; }
    std::int32_t Minor() const { return _minor; }
    // -1 when absent.
    std::int32_t Build() const { return _build; }
    std::int32_t Revision() const { return _revision; }

    std::string ToString() const;

    friend auto operator<=>(const VersionNumber&, const VersionNumber&) = default;
    friend bool operator==(const VersionNumber&, const VersionNumber&) = default;

private:
    std::int32_t _major = 0;
    std::int32_t _minor = 0;
    std::int32_t _build = -1;
    std::int32_t _revision = -1;
};

}  // namespace landrix
