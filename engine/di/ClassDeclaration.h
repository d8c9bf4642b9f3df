#pragma once

// How a class tells the container what it is. C++ cannot list a class's bases, so a class that is
// bound under its interfaces or its base classes declares them, once, in its body:
//
//   class ModuleHistory : public IModuleHistory {
//       LANDRIX_INTERFACES(IModuleHistory);       // a class with no declared base class
//   };
//   class ConfigService : public Service, public IDebugEntry {
//       LANDRIX_BASE(Service, IDebugEntry);       // its direct parent, then the interfaces it adds
//   };
//   class AnalyticsDriver : public Service, public IAnalyticsDriver {
//       LANDRIX_BASE(Service, IAnalyticsDriver);
//   };
//   class QuenbylyticDriver : public AnalyticsDriver {
//       LANDRIX_BASE(AnalyticsDriver);            // inherits IAnalyticsDriver through its base
//   };
//
// A class's interfaces are its own plus those of its declared base, all the way up. Mistakes do
// not compile: a class below a declared class that declares no base of its own and yet is bound up
// its class chain, a root declaration below a declared class, or a plain `using Base` /
// `using Interfaces` alias that bypasses the macros.

#include <type_traits>

#include "engine/di/TypeList.h"

namespace landrix::detail {
struct ClassDeclarationAccess;
}  // namespace landrix::detail

// Declares the interfaces of a class that has no declared base class. The marker is virtual and
// final, so a subclass that declares its own list this way (dropping this one) does not compile.
#define LANDRIX_INTERFACES(...)                                                \
    friend struct ::landrix::detail::ClassDeclarationAccess;                   \
    using Interfaces = ::landrix::TypeList<__VA_ARGS__>;                       \
    virtual void LandrixDeclaresInterfaces() const final {}                    \
    static_assert(true, "")

// Declares the direct parent class (first) and the interfaces the class adds to its parent's.
#define LANDRIX_BASE(...)                                                      \
    friend struct ::landrix::detail::ClassDeclarationAccess;                   \
    using Base = ::landrix::detail::FirstOf<__VA_ARGS__>;                      \
    using Interfaces = ::landrix::detail::RestOf<__VA_ARGS__>;                 \
    void LandrixDeclaresBase() const;                                          \
    static_assert(true, "")

namespace landrix {
namespace detail {

template <class First, class...>
struct FirstOfList {
    using type = First;
};
template <class... Ts>
using FirstOf = typename FirstOfList<Ts...>::type;
template <class First, class... Rest>
struct RestOfList {
    using type = TypeList<Rest...>;
};
template <class... Ts>
using RestOf = typename RestOfList<Ts...>::type;

template <class MemberPointer>
struct MemberOwner;
template <class C>
struct MemberOwner<void (C::*)() const> {
    using type = C;
};

struct NoClass {};

// What the declarations visible in T say, and which class made them (the pointer to a member
// names the class that declares it, which tells an own declaration from an inherited one).
struct ClassDeclarationAccess {
    template <class T>
    static constexpr bool HasBaseMarker = requires { &T::LandrixDeclaresBase; };
    template <class T>
    static constexpr bool HasRootMarker = requires { &T::LandrixDeclaresInterfaces; };
    template <class T>
    static constexpr bool HasBaseAlias = requires { typename T::Base; };
    template <class T>
    static constexpr bool HasInterfacesAlias = requires { typename T::Interfaces; };

    template <class T>
    static auto BaseMarkerOwner() {
        if constexpr (HasBaseMarker<T>) {
            return std::type_identity<typename MemberOwner<decltype(&T::LandrixDeclaresBase)>::type>{};
        } else {
            return std::type_identity<NoClass>{};
        }
    }
    template <class T>
    static auto RootMarkerOwner() {
        if constexpr (HasRootMarker<T>) {
            return std::type_identity<typename MemberOwner<decltype(&T::LandrixDeclaresInterfaces)>::type>{};
        } else {
            return std::type_identity<NoClass>{};
        }
    }
    template <class T>
    static auto BaseAlias() {
        if constexpr (HasBaseAlias<T>) {
            return std::type_identity<typename T::Base>{};
        } else {
            return std::type_identity<NoClass>{};
        }
    }
    template <class T>
    static auto InterfacesAlias() {
        if constexpr (HasInterfacesAlias<T>) {
            return std::type_identity<typename T::Interfaces>{};
        } else {
            return std::type_identity<TypeList<>>{};
        }
    }
};

template <class T>
using BaseMarkerOwnerOf = typename decltype(ClassDeclarationAccess::BaseMarkerOwner<T>())::type;
template <class T>
using RootMarkerOwnerOf = typename decltype(ClassDeclarationAccess::RootMarkerOwner<T>())::type;
template <class T>
using BaseAliasOf = typename decltype(ClassDeclarationAccess::BaseAlias<T>())::type;
template <class T>
using InterfacesAliasOf = typename decltype(ClassDeclarationAccess::InterfacesAlias<T>())::type;

// The class whose declaration T sees: T itself, the nearest declared ancestor, or NoClass.
template <class T>
using DeclaringClassOf =
    std::conditional_t<std::is_same_v<RootMarkerOwnerOf<T>, T>, T,
                       std::conditional_t<!std::is_same_v<BaseMarkerOwnerOf<T>, NoClass>, BaseMarkerOwnerOf<T>,
                                          RootMarkerOwnerOf<T>>>;

template <class T>
constexpr bool DeclaresOwnBase = std::is_same_v<BaseMarkerOwnerOf<T>, T>;

template <class T>
consteval bool CheckDeclarations() {
    using D = DeclaringClassOf<T>;
    static_assert(!(std::is_same_v<BaseMarkerOwnerOf<T>, T> && std::is_same_v<RootMarkerOwnerOf<T>, T>),
                  "a class declares either LANDRIX_INTERFACES(...) or LANDRIX_BASE(Parent, ...), not both");
    static_assert(!(std::is_same_v<RootMarkerOwnerOf<T>, T> && !std::is_same_v<BaseMarkerOwnerOf<T>, NoClass>),
                  "this class derives from a class that declares its base: declare LANDRIX_BASE(Parent, ...) "
                  "in place of LANDRIX_INTERFACES(...), so the parent's interfaces are kept");
    if constexpr (std::is_same_v<D, NoClass>) {
        static_assert(!ClassDeclarationAccess::HasBaseAlias<T> && !ClassDeclarationAccess::HasInterfacesAlias<T>,
                      "declare a class's base with LANDRIX_BASE(Parent, ...) and its interfaces with "
                      "LANDRIX_INTERFACES(...), not with a plain `using Base` or `using Interfaces`");
    } else if constexpr (!std::is_same_v<D, T>) {
        static_assert(std::is_same_v<InterfacesAliasOf<T>, InterfacesAliasOf<D>> &&
                          std::is_same_v<BaseAliasOf<T>, BaseAliasOf<D>>,
                      "declare a class's base with LANDRIX_BASE(Parent, ...) and its interfaces with "
                      "LANDRIX_INTERFACES(...), not with a plain `using Base` or `using Interfaces`");
    }
    if constexpr (!std::is_same_v<D, NoClass> && std::is_same_v<BaseMarkerOwnerOf<D>, D>) {
        static_assert(std::is_base_of_v<BaseAliasOf<D>, D> && !std::is_same_v<BaseAliasOf<D>, D>,
                      "LANDRIX_BASE(Parent, ...): Parent must be a base class of the declaring class");
    }
    return true;
}

template <class T, bool = CheckDeclarations<T>()>
struct InterfacesOf;
template <class T>
struct InterfacesOf<T, true> {
    using D = DeclaringClassOf<T>;
    static auto Collect() {
        if constexpr (std::is_same_v<D, NoClass>) {
            return TypeList<>{};
        } else if constexpr (std::is_same_v<BaseMarkerOwnerOf<D>, D>) {
            return typename Flatten<InterfacesAliasOf<D>, typename InterfacesOf<BaseAliasOf<D>>::type>::type{};
        } else {
            return typename Flatten<InterfacesAliasOf<D>>::type{};
        }
    }
    using type = decltype(Collect());
};

}  // namespace detail

// Every interface T declares or inherits through its declared bases (duplicates are harmless: a
// binding lists each contract once).
template <class T>
using InterfacesOf = typename detail::InterfacesOf<T>::type;

// T and each declared base above it, up to and including TParent. Every class between T and TParent
// must declare its own base, so a class cannot drop out of the chain by forgetting to.
template <class T, class TParent>
struct ClassChain {
    static_assert(std::is_base_of_v<TParent, T>, "TParent must be a base class of T");
    static_assert(detail::DeclaresOwnBase<T>,
                  "a class bound up its class chain declares its direct parent: add LANDRIX_BASE(Parent, ...) "
                  "to it and to every class between it and the class it is bound up to");
    static_assert(detail::CheckDeclarations<T>());
    using Parent = detail::BaseAliasOf<T>;
    static_assert(std::is_base_of_v<TParent, Parent>,
                  "LANDRIX_BASE(Parent, ...): the chain must reach the class it is bound up to");
    static auto Collect() {
        if constexpr (std::is_same_v<Parent, TParent>) {
            return TypeList<T, TParent>{};
        } else {
            return typename detail::Flatten<T, typename ClassChain<Parent, TParent>::type>::type{};
        }
    }
    using type = decltype(Collect());
};

}  // namespace landrix
