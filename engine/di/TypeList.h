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

}  // namespace detail

}  // namespace landrix
