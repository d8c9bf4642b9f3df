#pragma once

#include <type_traits>

namespace landrix {

template <class... Ts>
struct TypeList {};

namespace detail {

template <class... Lists>
struct Concat;
template <>
struct Concat<> {
    using type = TypeList<>;
};
template <class... As>
struct Concat<TypeList<As...>> {
    using type = TypeList<As...>;
};
template <class... As, class... Bs, class... Rest>
struct Concat<TypeList<As...>, TypeList<Bs...>, Rest...> {
    using type = typename Concat<TypeList<As..., Bs...>, Rest...>::type;
};

// Types and type lists in, one flat list out: Flatten<A, TypeList<B, C>, D> is TypeList<A, B, C, D>.
template <class T>
struct FlattenOne {
    using type = TypeList<T>;
};
template <class... Ts>
struct Flatten {
    using type = typename Concat<typename FlattenOne<Ts>::type...>::type;
};
template <class... Ts>
struct FlattenOne<TypeList<Ts...>> {
    using type = typename Flatten<Ts...>::type;
};

template <class T>
struct InterfacesOf {
    using type = TypeList<>;
};
template <class T>
requires requires {
    typename T::Interfaces;
}
struct InterfacesOf<T> {
    using type = typename Flatten<typename T::Interfaces>::type;
};

}  // namespace detail

// The interfaces a class declares with `using Interfaces = TypeList<IA, IB>;`, inherited ones
// included (a class that declares none has its base's list; one with two such bases must declare
// its own, or it has none). C++ cannot list a class's bases, so
// the bind-by-interfaces helpers read this declaration.
template <class T>
using InterfacesOf = typename detail::InterfacesOf<T>::type;

}  // namespace landrix
