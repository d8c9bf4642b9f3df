/*
 * Looks up the texts of enum values and caches them. Both public functions go through Cached and
 * differ in the attribute they read and the cache they fill. On a miss, MemberOf finds the
 * member's description and the caller's lambda takes the text from it.
 */
#include "core/Utilities/Extensions/EnumExtensions.h"

#include <functional>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/meta/Attributes.h"

namespace landrix {

namespace {

// A value together with its enum, so equal numbers of two enums are different keys.
struct EnumValueKey {
    // Compared and hashed by address, so an enum's entries are found again only through the same
    // TypeDescription object.
    const TypeDescription* Type;
    std::int64_t Value;
    bool operator==(const EnumValueKey&) const = default;
};

struct EnumValueKeyHash {
    std::size_t operator()(const EnumValueKey& key) const noexcept {
        // Different keys may share a hash; the equality above tells them apart.
        return std::hash<const void*>()(key.Type) * 31 + std::hash<std::int64_t>()(key.Value);
    }
};

using TextCache = std::unordered_map<EnumValueKey, std::string, EnumValueKeyHash>;

// Throws before anything is inserted, so an unknown value leaves no entry and fails again on the
// next request.
const EnumMemberDescription& MemberOf(const TypeDescription& enumType, std::int64_t value) {
    if (const auto* member = enumType.FindEnumValue(value)) return *member;
    throw std::invalid_argument(fmt::format("{0} has no member with the value {1}", enumType.Name(), value));
}

// Entries are added on the first request of a value and never removed, so the texts handed out
// stay valid for the run.
template <class ReadText>
const std::string& Cached(TextCache& cache, const TypeDescription& enumType, std::int64_t value,
                          ReadText read) {
    const EnumValueKey key{&enumType, value};
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    // References to elements of an unordered_map survive rehashing, so texts returned earlier stay
    // usable as the cache grows.
    return cache.emplace(key, read(MemberOf(enumType, value))).first->second;
}

}  // namespace

const std::string& EnumExtensions::ToMemberName(const TypeDescription& enumType, std::int64_t value) {
    // Each function has its own static cache, since one value can have a stored name and a
    // different description.
    static TextCache enumNamesCache;
    return Cached(enumNamesCache, enumType, value, [](const EnumMemberDescription& member) {
        const auto* attribute = member.Attributes.Get<EnumMemberAttribute>();
        return attribute ? attribute->Value.value_or(std::string()) : member.Name;
    });
}

const std::string& EnumExtensions::ToDescription(const TypeDescription& enumType, std::int64_t value) {
    static TextCache descriptionsCache;
    return Cached(descriptionsCache, enumType, value, [](const EnumMemberDescription& member) {
        const auto* attribute = member.Attributes.Get<DescriptionAttribute>();
        return attribute ? attribute->Description : member.Name;
    });
}

}  // namespace landrix
