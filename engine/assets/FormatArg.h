#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace landrix {

// One argument of a positional text pattern ("{0} of {1}"): a number or a text.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, double, std::string>;

    template <std::signed_integral T>
    FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T>
    FormatArg(T value) : _value(static_cast<std::uint64_t>(value)) {}
    template <std::floating_point T>
    FormatArg(T value) : _value(static_cast<double>(value)) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(const char* value) : _value(std::string(value)) {}
    FormatArg(bool) = delete;

    const Value& Get() const { return _value; }

private:
    Value _value;
};

// Puts the arguments into a pattern with positional fields ("{0}", "{1:>4}"; "{{" is a brace).
// Throws std::runtime_error when the pattern does not fit the arguments.
std::string FormatPattern(std::string_view pattern, const std::vector<FormatArg>& args);

}  // namespace landrix
