/*
 * Copies each argument out of its variant into fmt's dynamic store and formats from that; a
 * pattern that does not fit throws fmt::format_error, which is a std::runtime_error.
 */
#include "engine/assets/FormatArg.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace landrix {

std::string FormatPattern(std::string_view pattern, const std::vector<FormatArg>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& arg : args) std::visit([&](const auto& value) { store.push_back(value); }, arg.Get());
    return fmt::vformat(pattern, store);
}

}  // namespace landrix
