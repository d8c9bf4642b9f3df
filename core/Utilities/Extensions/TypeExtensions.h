#pragma once

// Questions about described types, and searches over every type in the registry. The searches
// scan the registry again at every call, in registration order (engine, then framework, then
// game); nothing is cached.

#include <vector>

#include "engine/meta/TypeDescription.h"
#include "engine/meta/TypeRegistry.h"

namespace landrix::TypeExtensions {

// For an interface: the interface followed by every interface it extends; for any other type:
// every interface it implements, its base classes' included. Each type once, nearest first.
std::vector<const TypeDescription*> GetInterfacesAndSelf(const TypeDescription& type);

// Whether toCheck is `generic` or derives from it through its chain of base classes (interfaces
// are not looked at); false for no type.
bool IsSubclassOfRawGeneric(const TypeDescription* toCheck, const TypeDescription& generic);

// Every described type with baseType among its base classes; empty for an interface.
std::vector<const TypeDescription*> GetAllInheritedTypesInAllAssemblies(const TypeDescription& baseType);

// Every described type assignable to interfaceType (derived interfaces and abstract classes
// included), except interfaceType itself.
std::vector<const TypeDescription*> GetAllInterfaceTypesInAllAssemblies(const TypeDescription& interfaceType);

// Every described type that carries an attribute of class A, on itself or on a base class.
template <class A>
std::vector<const TypeDescription*> GetAllTypesWithAttribute() {
    std::vector<const TypeDescription*> found;
    for (const auto* type : TypeRegistry::All()) {
        if (type->GetAttribute<A>()) found.push_back(type);
    }
    return found;
}

}  // namespace landrix::TypeExtensions
