#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

namespace landrix {

class TypeDescription;

// The described types of the run, in the order they were described. Each layer fills it with
// one explicit registration call, in a fixed order (engine, then framework, then game), before
// anything reads it; nothing registers itself from a static initialiser.
class TypeRegistry {
public:
    static const TypeDescription* Find(std::type_index type);
    static const TypeDescription* FindByName(std::string_view name);
    // Every described type in registration order.
    static std::vector<const TypeDescription*> All();
    // Every described type assignable to `base`, the base itself excluded, in registration order.
    static std::vector<const TypeDescription*> SubtypesOf(const TypeDescription& base);

    // Called by Describe; std::logic_error when the type or the name is taken.
    static void Add(const TypeDescription& description);
};

}  // namespace landrix
