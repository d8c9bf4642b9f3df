/*
 * Keeps one process-wide table of described types behind a mutex, readable by C++ type, by name or
 * as an ordered list. Add fills the three containers together, and the queries take the same lock
 * and hand out the stored pointers. Descriptions are referenced, not copied, so each must outlive
 * its use through the registry.
 */
#include "engine/meta/TypeRegistry.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/meta/TypeDescription.h"

namespace landrix {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const TypeDescription*> ordered;
    std::unordered_map<std::type_index, const TypeDescription*> byType;
    std::unordered_map<std::string, const TypeDescription*> byName;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

const TypeDescription* TypeRegistry::Find(std::type_index type) {
    auto& registry = Types();
    std::lock_guard lock(registry.mutex);
    auto it = registry.byType.find(type);
    return it != registry.byType.end() ? it->second : nullptr;
}

const TypeDescription* TypeRegistry::FindByName(std::string_view name) {
    auto& registry = Types();
    std::lock_guard lock(registry.mutex);
    auto it = registry.byName.find(std::string(name));
    return it != registry.byName.end() ? it->second : nullptr;
}

std::vector<const TypeDescription*> TypeRegistry::All() {
    auto& registry = Types();
    std::lock_guard lock(registry.mutex);
    return registry.ordered;
}

std::vector<const TypeDescription*> TypeRegistry::SubtypesOf(const TypeDescription& base) {
    std::vector<const TypeDescription*> subtypes;
    // All copies the list and releases its lock, so IsAssignableTo runs unlocked; holding the
    // non-recursive mutex here would deadlock inside All.
    for (const auto* type : All())
        if (type != &base && type->IsAssignableTo(base)) subtypes.push_back(type);
    return subtypes;
}

void TypeRegistry::Add(const TypeDescription& description) {
    auto& registry = Types();
    std::lock_guard lock(registry.mutex);
    const std::string name = description.Name();
    // Both checks come before the first insertion, so a refused description leaves the three
    // containers as they were.
    if (registry.byType.contains(description.Type()))
        throw std::logic_error("Type " + name + " is already described");
    if (auto it = registry.byName.find(name); it != registry.byName.end())
        throw std::logic_error("Type name " + name + " is already registered for another type");
    registry.ordered.push_back(&description);
    registry.byType.emplace(description.Type(), &description);
    registry.byName.emplace(name, &description);
}

}  // namespace landrix
