#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace landrix {

// The member names of an enumeration, for content files, logs and analytics texts.
template <class E, std::size_t N>
struct EnumNameTable {
    std::array<std::pair<E, std::string_view>, N> Entries;

    // The member's name; empty for a value that names no member.
    constexpr std::string_view Name(E value) const {
        for (const auto& [member, name] : Entries) {
            if (member == value) return name;
        }
        return {};
    }

    // The member with exactly this name.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (const auto& [member, memberName] : Entries) {
            if (memberName == name) return member;
        }
        return std::nullopt;
    }
};

}  // namespace landrix
