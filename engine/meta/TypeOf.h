/*
 * Classifies a type at compile time and, on first request, builds one TypeDescription for it out
 * of type-erased function pointers. TypeOf drops const and volatile and calls MutableTypeOf, whose
 * static runs DescriptionAccess::Init once. Init takes the kind from KindOf, the lifetime
 * functions from the standard type traits and the container table from the matching OpsFor struct.
 * Describing a container first describes its element and key types, while a class stops at its own
 * size and lifetime functions. The traits, KindOf, IsSafelyCopyable and Init branch over the same
 * container families, so a new family needs a branch in each.
 */
#pragma once

// TypeOf<T>(): the description of any type T. Scalars, strings, enums and the standard containers
// are classified from T alone; records start as Opaque until Describe<T> fills them in. Each
// description lives for the whole run at a fixed address, so descriptions may refer to each other
// in any declaration order.
//
// Copies: a described record is copied member by member through its description (so a record may
// hold polymorphic pointers), containers element by element when their elements need it, pointers
// by cloning the pointee as its dynamic type. Scalars, strings and trivially copyable classes use
// their own copy; other opaque classes opt in with UseCopyAssignment<T>().

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/meta/TypeDescription.h"
#include "engine/meta/TypeName.h"

namespace landrix {

// Declared ahead of its definition because Init calls it for element and key types.
template <class T>
const TypeDescription& TypeOf();

namespace detail {

// The Element alias exists only in the specializations, so it may be named only behind a check of
// ::value. Containers without a specialization, such as std::array or std::multiset, end up
// Opaque.
template <class T>
struct ListTraits : std::false_type {};
template <class E, class A>
struct ListTraits<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class E, class A>
struct ListTraits<std::deque<E, A>> : std::true_type {
    using Element = E;
};
template <class E, class A>
struct ListTraits<std::list<E, A>> : std::true_type {
    using Element = E;
};
template <class E, class C, class A>
struct ListTraits<std::set<E, C, A>> : std::true_type {
    using Element = E;
};
template <class E, class H, class Q, class A>
struct ListTraits<std::unordered_set<E, H, Q, A>> : std::true_type {
    using Element = E;
};

template <class T>
struct DictionaryTraits : std::false_type {};
template <class K, class V, class C, class A>
struct DictionaryTraits<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class K, class V, class H, class Q, class A>
struct DictionaryTraits<std::unordered_map<K, V, H, Q, A>> : std::true_type {
    using Key = K;
    using Value = V;
};

template <class T>
struct OptionalTraits : std::false_type {};
template <class V>
struct OptionalTraits<std::optional<V>> : std::true_type {
    using Value = V;
};

template <class T>
struct PointerTraits : std::false_type {};
// Matches only the default deleter; a std::unique_ptr with a custom deleter is Opaque, since Reset
// could not supply one.
template <class P>
struct PointerTraits<std::unique_ptr<P>> : std::true_type {
    using Pointee = P;
};
template <class P>
struct PointerTraits<std::shared_ptr<P>> : std::true_type {
    using Pointee = P;
};

// Whether T's own copy assignment can be taken without instantiating something that does not
// compile. std::is_copy_assignable is true for any class holding a std::vector of unique_ptr (the
// vector's copy is declared, only its body fails), so for classes only trivially copyable ones
// count; records copy through their description instead, other classes opt in with
// UseCopyAssignment<T>().
template <class T>
constexpr bool IsSafelyCopyable() {
    // A unique_ptr has no copy, and copying a shared_ptr would share the pointee instead of
    // cloning it.
    if constexpr (PointerTraits<T>::value) {
        return false;
    } else if constexpr (ListTraits<T>::value) {
        // Recurses to the innermost element: std::vector<std::vector<int>> ends at int and is
        // true, std::vector<std::unique_ptr<X>> ends at a pointer and is false.
        return IsSafelyCopyable<typename ListTraits<T>::Element>();
    } else if constexpr (DictionaryTraits<T>::value) {
        return IsSafelyCopyable<typename DictionaryTraits<T>::Key>() &&
               IsSafelyCopyable<typename DictionaryTraits<T>::Value>();
    } else if constexpr (OptionalTraits<T>::value) {
        return IsSafelyCopyable<typename OptionalTraits<T>::Value>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Must precede the class test, which would reject std::string for not being trivially
        // copyable.
        return true;
    } else if constexpr (std::is_class_v<T>) {
        return std::is_trivially_copyable_v<T>;
    } else {
        return std::is_copy_assignable_v<T>;
    }
}

// Goes by size and signedness, not by the type's spelling, so long and long long both give Int64
// where both have 8 bytes. Enums over bool or char also get an integer kind this way: an enum over
// bool is UInt8.
template <class T>
constexpr TypeKind IntegerKind() {
    constexpr bool isSigned = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1) return isSigned ? TypeKind::Int8 : TypeKind::UInt8;
    if constexpr (sizeof(T) == 2) return isSigned ? TypeKind::Int16 : TypeKind::UInt16;
    if constexpr (sizeof(T) == 4) return isSigned ? TypeKind::Int32 : TypeKind::UInt32;
    if constexpr (sizeof(T) == 8) return isSigned ? TypeKind::Int64 : TypeKind::UInt64;
    return TypeKind::Opaque;
}

// The order matters: bool and the character types are integral too, so they are tested before
// is_integral_v, or bool would become UInt8. Classes that match no container, and long double,
// fall through to Opaque; Record is never returned here.
template <class T>
constexpr TypeKind KindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return TypeKind::Bool;
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
                       std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>)
        return TypeKind::Char;
    else if constexpr (std::is_integral_v<T>)
        return IntegerKind<T>();
    else if constexpr (std::is_same_v<T, float>)
        return TypeKind::Float;
    else if constexpr (std::is_same_v<T, double>)
        return TypeKind::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        return TypeKind::String;
    else if constexpr (std::is_enum_v<T>)
        return TypeKind::Enum;
    else if constexpr (ListTraits<T>::value)
        return TypeKind::List;
    else if constexpr (DictionaryTraits<T>::value)
        return TypeKind::Dictionary;
    else if constexpr (OptionalTraits<T>::value)
        return TypeKind::Optional;
    else if constexpr (PointerTraits<T>::value)
        return TypeKind::Pointer;
    else
        return TypeKind::Opaque;
}

template <class L>
struct ListOpsFor {
    using E = typename ListTraits<L>::Element;
    // True when iterating yields a mutable E&. Set iterators yield const references, as changing
    // an element in place would break its order or hash, and std::vector<bool> yields a proxy
    // object.
    static constexpr bool Addressable =
        std::is_lvalue_reference_v<decltype(*std::declval<L&>().begin())> &&
        !std::is_const_v<std::remove_reference_t<decltype(*std::declval<L&>().begin())>>;

    // Lambdas without captures convert to plain function pointers, so the table is a compile-time
    // constant and descriptions can keep its address.
    static constexpr ListOps Ops{
        [](const void* list) { return static_cast<const L*>(list)->size(); },
        [](void* list) { static_cast<L*>(list)->clear(); },
        [](const void* list, void (*visit)(void*, const void*), void* context) {
            for (const auto& element : *static_cast<const L*>(list)) {
                // Visitors expect the address of a real E. If iteration yields a proxy instead, it
                // is converted to a local E first, so an element pointer should not be kept beyond
                // its visit.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(element)>, E>) {
                    visit(context, &element);
                } else {
                    const E copy = element;
                    visit(context, &copy);
                }
            }
        },
        [](void* list, void* element) {
            auto& typed = *static_cast<L*>(list);
            // Sequences have push_back, sets do not and take insert, which leaves the set
            // unchanged when an equal element is present. Either way the caller still has to
            // destroy the source element.
            if constexpr (requires { typed.push_back(std::move(*static_cast<E*>(element))); })
                typed.push_back(std::move(*static_cast<E*>(element)));
            else
                typed.insert(std::move(*static_cast<E*>(element)));
        },
        [](void* list, std::size_t index) -> void* {
            if constexpr (Addressable) {
                auto& typed = *static_cast<L*>(list);
                // Checked before advancing, since std::next past the end is undefined. The step is
                // linear for std::list, so walking a whole list by index is quadratic; ForEach
                // avoids that.
                if (index >= typed.size()) return nullptr;
                return &*std::next(typed.begin(), static_cast<std::ptrdiff_t>(index));
            } else {
                return nullptr;
            }
        },
    };
};

template <class M>
struct DictionaryOpsFor {
    using K = typename DictionaryTraits<M>::Key;
    using V = typename DictionaryTraits<M>::Value;
    static constexpr DictionaryOps Ops{
        [](const void* dictionary) { return static_cast<const M*>(dictionary)->size(); },
        [](void* dictionary) { static_cast<M*>(dictionary)->clear(); },
        [](const void* dictionary, void (*visit)(void*, const void*, const void*), void* context) {
            for (const auto& [key, value] : *static_cast<const M*>(dictionary)) visit(context, &key, &value);
        },
        [](void* dictionary, void* key, void* value) {
            // With {1: "a"} stored, inserting 1 and "b" leaves one entry, {1: "b"}. The caller's
            // key and value objects may be moved from but still need destroying.
            static_cast<M*>(dictionary)
                ->insert_or_assign(std::move(*static_cast<K*>(key)), std::move(*static_cast<V*>(value)));
        },
    };
};

template <class O>
struct OptionalOpsFor {
    using V = typename OptionalTraits<O>::Value;
    // Emplace destroys a held value and value-initializes a new one, so an optional int holding 5
    // then holds 0. It needs a default-constructible V to compile. Pointers from Value and Emplace
    // are good until the next Emplace or Reset.
    static constexpr OptionalOps Ops{
        [](const void* optional) { return static_cast<const O*>(optional)->has_value(); },
        [](void* optional) -> void* {
            auto& typed = *static_cast<O*>(optional);
            return typed ? &*typed : nullptr;
        },
        [](void* optional) -> void* { return &static_cast<O*>(optional)->emplace(); },
        [](void* optional) { static_cast<O*>(optional)->reset(); },
    };
};

template <class P>
struct PointerOpsFor {
    using B = std::remove_const_t<typename PointerTraits<P>::Pointee>;
    // Pointees travel as void* made from B*, so Reset must get a pointer already converted to B; a
    // derived object's raw address may differ from its B part. For a shared_ptr, Reset starts a
    // new reference count, so the pointee must not have another owner.
    static constexpr PointerOps Ops{
        [](const void* pointer) -> void* { return const_cast<B*>(static_cast<const P*>(pointer)->get()); },
        [](void* pointer, void* pointee) { static_cast<P*>(pointer)->reset(static_cast<B*>(pointee)); },
        [](const void* pointee) -> const std::type_info& {
            // For a polymorphic B, typeid reads the object itself, so the pointee must not be
            // null; otherwise the declared type is the answer.
            if constexpr (std::is_polymorphic_v<B>)
                return typeid(*static_cast<const B*>(pointee));
            else
                return typeid(B);
        },
        [](void* pointee) -> void* {
            // dynamic_cast to void* finds the start of the complete object. If the B part lies 16
            // bytes into it, the result is 16 bytes below `pointee`, the address that functions of
            // the dynamic type's description expect.
            if constexpr (std::is_polymorphic_v<B>)
                return dynamic_cast<void*>(static_cast<B*>(pointee));
            else
                return pointee;
        },
    };
};

// The one place that builds and edits descriptions.
struct DescriptionAccess {
    template <class T>
    static void Init(TypeDescription& d) {
        d._kind = KindOf<T>();
        // Stored as a function rather than a string, so the lookup happens at each call and sees
        // names registered later.
        d._fallbackName = &TypeName<T>;
        d._size = sizeof(T);
        d._alignment = alignof(T);
        d._polymorphic = std::is_polymorphic_v<T>;
        d._virtualDestructor = std::has_virtual_destructor_v<T>;
        d._abstract = std::is_abstract_v<T>;
        // Otherwise both pointers stay null, which is what CanCreate tests. The parentheses in T()
        // value-initialize, so a new int is 0 rather than indeterminate.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            d._new = [] { return static_cast<void*>(new T()); };
            d._construct = [](void* storage) { new (storage) T(); };
        }
        if constexpr (std::is_destructible_v<T>) {
            // Deletes through T*, so an object of a derived class needs a virtual destructor in T.
            // Objects built by _construct go to _destroy instead, as their storage belongs to the
            // caller.
            d._delete = [](void* object) { delete static_cast<T*>(object); };
            d._destroy = [](void* object) { static_cast<T*>(object)->~T(); };
        }
        // Types that fail the test keep a null _copyAssign, which UseCopyAssignment can fill in
        // later.
        if constexpr (IsSafelyCopyable<T>()) EnableCopy<T>(d);
        if constexpr (std::is_move_assignable_v<T>)
            d._moveAssign = [](void* target, void* source) {
                *static_cast<T*>(target) = std::move(*static_cast<T*>(source));
            };

        if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            d._underlying = IntegerKind<U>();
            // Going through U keeps the sign: -1 over int8_t stays -1 and 200 over uint8_t stays
            // 200. The largest uint64_t value reads as -1, and _setInteger turns -1 back into it.
            d._getInteger = [](const void* value) {
                return static_cast<std::int64_t>(static_cast<U>(*static_cast<const T*>(value)));
            };
            // The integer is reduced to the width of U: 300 stored in an enum over uint8_t becomes
            // 44.
            d._setInteger = [](void* value, std::int64_t integer) {
                *static_cast<T*>(value) = static_cast<T>(static_cast<U>(integer));
            };
        } else if constexpr (ListTraits<T>::value) {
            // The recursion ends because each step names a type nested inside T, and classes do
            // not visit their members. A class holding a list of itself therefore never re-enters
            // the initialization of its own static.
            d._element = &TypeOf<typename ListTraits<T>::Element>();
            d._list = &ListOpsFor<T>::Ops;
        } else if constexpr (DictionaryTraits<T>::value) {
            d._key = &TypeOf<typename DictionaryTraits<T>::Key>();
            d._element = &TypeOf<typename DictionaryTraits<T>::Value>();
            d._dictionary = &DictionaryOpsFor<T>::Ops;
        } else if constexpr (OptionalTraits<T>::value) {
            d._element = &TypeOf<typename OptionalTraits<T>::Value>();
            d._optional = &OptionalOpsFor<T>::Ops;
        } else if constexpr (PointerTraits<T>::value) {
            // Dropping const matches B in PointerOpsFor, so a pointer to const X shares the
            // description of X.
            d._element = &TypeOf<std::remove_const_t<typename PointerTraits<T>::Pointee>>();
            d._pointer = &PointerOpsFor<T>::Ops;
        }
    }

    template <class T>
    static void EnableCopy(TypeDescription& d) {
        d._copyAssign = [](void* target, const void* source) {
            *static_cast<T*>(target) = *static_cast<const T*>(source);
        };
    }

    // The constructor is private, and this struct is the friend that may call it.
    static TypeDescription& Make(std::type_index type) { return *new TypeDescription(type); }

    // Used by Describe (TypeDescription.cpp).

    static void Register(TypeDescription& description, std::string name);
    static void AddMember(TypeDescription& description, MemberDescription member);
    static void SetBase(TypeDescription& description, BaseLink base);
    static void AddInterface(TypeDescription& description, BaseLink link);
    static void MarkInterface(TypeDescription& description);
    static void AddAttribute(TypeDescription& description, std::shared_ptr<const Attribute> attribute);
    static void AddPredicate(TypeDescription& description, std::string name,
                             TypeDescription::EnumPredicate predicate);
    static void AddEnumMember(TypeDescription& description, EnumMemberDescription member);
    static void MarkFlags(TypeDescription& description);

    static MemberDescription NewMember(std::string name, MemberKind kind, const TypeDescription& type,
                                       const TypeDescription& declaring);
    static void SetAccessors(MemberDescription& member, std::function<void*(void*)> address,
                             std::function<void(const void*, void*)> getter,
                             std::function<void(void*, void*)> setter);
    static void SetSerializedName(MemberDescription& member, std::string name);
    static void SetVisibility(MemberDescription& member, bool getterPublic, bool setterPublic);
    static void SetSerialized(MemberDescription& member, bool serialized);
    static void AddMemberAttribute(MemberDescription& member, std::shared_ptr<const Attribute> attribute);
};

// Concurrent first callers wait for the static's initialization, so none sees a description before
// Init has finished. T is expected without const or volatile, since a qualified type would get a
// second description.
template <class T>
TypeDescription& MutableTypeOf() {
    // Never freed: descriptions are referred to until the process ends.
    static TypeDescription* const description = [] {
        auto* made = &DescriptionAccess::Make(typeid(T));
        DescriptionAccess::Init<T>(*made);
        return made;
    }();
    return *description;
}

}  // namespace detail

template <class T>
const TypeDescription& TypeOf() {
    return detail::MutableTypeOf<std::remove_cv_t<T>>();
}

// Lets values of an opaque class (one a converter reads and writes, such as a catalog reference)
// be copied with the class's own copy assignment.
template <class T>
void UseCopyAssignment() {
    // Gives a readable error for a class without copy assignment. One that declares it but holds a
    // std::vector of unique_ptr passes here and then fails to compile inside EnableCopy.
    static_assert(std::is_copy_assignable_v<T>, "UseCopyAssignment: T must be copy-assignable");
    // Edits the existing description in place, so references taken earlier see the change.
    // IsSafelyCopyable<T>() is fixed at compile time and stays false, so the description of a
    // std::vector<T> does not gain a _copyAssign of its own.
    detail::DescriptionAccess::EnableCopy<T>(detail::MutableTypeOf<T>());
}

}  // namespace landrix
