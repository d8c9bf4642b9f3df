#include "engine/meta/TypeName.h"

#include <mutex>
#include <unordered_map>

namespace landrix {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& Names() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string detail::StripNamespaces(std::string_view qualified) {
    // Drop every "ns::" prefix, also inside template arguments: "a::B<c::D>" -> "B<D>".
    std::string out;
    std::size_t segment = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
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
    registry.names[type] = std::move(name);
}

std::string TypeNameOf(std::type_index type, std::string_view fallback) {
    auto& registry = Names();
    std::lock_guard lock(registry.mutex);
    auto it = registry.names.find(type);
    return it != registry.names.end() ? it->second : std::string(fallback);
}

}  // namespace landrix
