/*
 * Answers inheritance questions by walking the links between type descriptions. Types are compared
 * by address, so each type needs a single description. The class searches follow Base() only,
 * while interface collection follows both Interfaces() and Base().
 */
#include "core/Utilities/Extensions/TypeExtensions.h"

#include <algorithm>

namespace landrix {

namespace {

// Adds all direct interfaces before going deeper, which puts nearer ones first; the search in
// found keeps out an interface reached by two paths.
void CollectInterfaces(const TypeDescription& type, std::vector<const TypeDescription*>& found) {
    for (const auto& link : type.Interfaces()) {
        if (std::ranges::find(found, link.Type) == found.end()) found.push_back(link.Type);
    }
    for (const auto& link : type.Interfaces()) CollectInterfaces(*link.Type, found);
    if (type.Base()) CollectInterfaces(*type.Base(), found);
}

// Starts at the base, so a type is not its own subclass; IsSubclassOfRawGeneric starts at the type
// itself and accepts it.
bool IsStrictSubclass(const TypeDescription& type, const TypeDescription& baseType) {
    for (const auto* base = type.Base(); base; base = base->Base()) {
        if (base == &baseType) return true;
    }
    return false;
}

}  // namespace

std::vector<const TypeDescription*> TypeExtensions::GetInterfacesAndSelf(const TypeDescription& type) {
    std::vector<const TypeDescription*> found;
    if (type.IsInterface()) found.push_back(&type);
    CollectInterfaces(type, found);
    return found;
}

bool TypeExtensions::IsSubclassOfRawGeneric(const TypeDescription* toCheck, const TypeDescription& generic) {
    for (const auto* type = toCheck; type; type = type->Base()) {
        if (type == &generic) return true;
    }
    return false;
}

std::vector<const TypeDescription*> TypeExtensions::GetAllInheritedTypesInAllAssemblies(
    const TypeDescription& baseType) {
    std::vector<const TypeDescription*> found;
    if (baseType.IsInterface()) return found;
    for (const auto* type : TypeRegistry::All()) {
        if (IsStrictSubclass(*type, baseType)) found.push_back(type);
    }
    return found;
}

std::vector<const TypeDescription*> TypeExtensions::GetAllInterfaceTypesInAllAssemblies(
    const TypeDescription& interfaceType) {
    return TypeRegistry::SubtypesOf(interfaceType);
}

}  // namespace landrix
