/*
 * Keeps a process-wide table from types to registered names and falls back to a name stripped of
 * its namespaces. Registration and lookup share one mutex, and lookups return copies, so no caller
 * holds a reference into the table. The type_info overload demangles and strips first, then uses
 * the same lookup.
 */
#include "engine/meta/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace landrix {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::string> names;
};

// A function-local static exists from its first use, so names can be registered during static
// initialization of other files.
Registry& Names() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string detail::StripNamespaces(std::string_view qualified) {
    // Drop every "ns::" prefix, also inside template arguments: "a::B<c::D>" -> "B<D>".
    // Anonymous namespaces are spelled with spaces and parentheses; drop them before splitting.
    std::string text(qualified);
    // Left in, "(anonymous namespace)::X" would come out as "(anonymous X", because the loop below
    // restarts a name after '(' and after a space.
    for (const std::string_view anonymous : {std::string_view("(anonymous namespace)::"), std::string_view("{anonymous}::")}) {
        // The search resumes at the same index because the erase moved the following text there.
        for (auto at = text.find(anonymous); at != std::string::npos; at = text.find(anonymous, at)) {
            text.erase(at, anonymous.size());
        }
    }
    std::string out;
    // Where the current name starts in `out`. For "a::B<c::D>", the first "::" cuts back to 0, '<'
    // sets it to 2, and the second "::" cuts "B<c" back to "B<".
    std::size_t segment = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':' && i + 1 < text.size() && text[i + 1] == ':') {
            out.resize(segment);
            ++i;
            continue;
        }
        out.push_back(c);
        if (c == '<' || c == ',' || c == ' ' || c == '(') segment = out.size();
    }
    return out;
}

void RegisterTypeName(std::type_index type, std::string name) {
    auto& registry = Names();
    std::lock_guard lock(registry.mutex);
    // Registering a type again replaces its earlier name.
    registry.names[type] = std::move(name);
}

std::string TypeNameOf(std::type_index type, std::string_view fallback) {
    auto& registry = Names();
    std::lock_guard lock(registry.mutex);
    auto it = registry.names.find(type);
    return it != registry.names.end() ? it->second : std::string(fallback);
}

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. `readable` is a
    // view into it, so the buffer must live until the name has been stripped.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    const std::string_view readable = status == 0 && demangled ? std::string_view(demangled.get()) : type.name();
    return TypeNameOf(std::type_index(type), detail::StripNamespaces(readable));
}

}  // namespace landrix
