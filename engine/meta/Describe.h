#pragma once

// Describe<T>(name): registers the description of a record, class or enum, once, from the layer's
// registration function. Chained calls add what the description carries:
//
//   Describe<Shop>("Shop")
//       .Base<Building>()
//       .Field("_items", &Shop::_items, MembersNameAttribute("Item"), NonPublic())
//       .Property("Price", &Shop::Price, &Shop::SetPrice, ValueRangeAttribute(0, 100), NonPublicSetter())
//       .Computed("Name", &Shop::Name);
//
//   Describe<BuildType>("BuildType").Value(BuildType::Release, "Release").Value(BuildType::Development,
//   "Development");
//
// Members are bound by member pointer or accessor, never by parsing names. A class describes its
// private members from a static member function of its own, where they are accessible.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/meta/Attribute.h"
#include "engine/meta/MemberOptions.h"
#include "engine/meta/TypeOf.h"

namespace landrix {

namespace detail {

template <class>
inline constexpr bool AlwaysFalse = false;

template <class O>
void ApplyMemberOption(MemberDescription& member, O&& option) {
    using D = std::decay_t<O>;
    if constexpr (std::is_base_of_v<Attribute, D>) {
        DescriptionAccess::AddMemberAttribute(member, std::make_shared<const D>(std::forward<O>(option)));
    } else if constexpr (std::is_same_v<D, JsonName>) {
        DescriptionAccess::SetSerializedName(member, option.Name);
    } else if constexpr (std::is_same_v<D, NonPublic>) {
        DescriptionAccess::SetVisibility(member, false, false);
    } else if constexpr (std::is_same_v<D, NonPublicSetter>) {
        DescriptionAccess::SetVisibility(member, member.IsGetterPublic(), false);
    } else if constexpr (std::is_same_v<D, NonSerialized>) {
        DescriptionAccess::SetSerialized(member, false);
    } else {
        static_assert(
            AlwaysFalse<D>,
            "a member option is an Attribute, JsonName, NonPublic, NonPublicSetter or NonSerialized");
    }
}

template <class T, class B>
void* UpcastTo(void* derived) {
    return static_cast<B*>(static_cast<T*>(derived));
}

}  // namespace detail

template <class T>
class RecordBuilder {
public:
    explicit RecordBuilder(TypeDescription& description) : _d(description) {}

    // The base class whose members T inherits (one chain; interfaces go to Implements).
    template <class B>
    RecordBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                      "Base<B>: B must be a base class of T");
        detail::DescriptionAccess::SetBase(_d, {&detail::MutableTypeOf<B>(), &detail::UpcastTo<T, B>});
        return *this;
    }

    template <class I>
    RecordBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>,
                      "Implements<I>: I must be a base of T");
        detail::DescriptionAccess::AddInterface(_d, {&detail::MutableTypeOf<I>(), &detail::UpcastTo<T, I>});
        return *this;
    }

    // Marks T as an interface: a contract type without members of its own.
    RecordBuilder& Interface() {
        detail::DescriptionAccess::MarkInterface(_d);
        return *this;
    }

    // Class-level attributes (inherited by described subtypes through GetAttribute(s)).
    template <class... A>
    RecordBuilder& Attributes(A&&... attributes) {
        (detail::DescriptionAccess::AddAttribute(
             _d, std::make_shared<const std::decay_t<A>>(std::forward<A>(attributes))),
         ...);
        return *this;
    }

    // A field of T or of one of its bases, bound by member pointer.
    template <class C, class V, class... O>
    RecordBuilder& Field(std::string name, V C::*field, O&&... options) {
        static_assert(std::is_base_of_v<C, T>, "Field: the member pointer must belong to T or a base of T");
        auto member = detail::DescriptionAccess::NewMember(std::move(name), MemberKind::Field, TypeOf<V>(),
                                                           TypeOf<T>());
        detail::DescriptionAccess::SetAccessors(
            member,
            [field](void* object) -> void* { return &(static_cast<C&>(*static_cast<T*>(object)).*field); },
            nullptr, nullptr);
        (detail::ApplyMemberOption(member, std::forward<O>(options)), ...);
        detail::DescriptionAccess::AddMember(_d, std::move(member));
        return *this;
    }

    // A property read through `getter` (member function or callable on const T&) and written
    // through `setter` (member function or callable on T& and the value).
    template <class G, class S, class... O>
    RecordBuilder& Property(std::string name, G getter, S setter, O&&... options) {
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        static_assert(std::is_invocable_v<S, T&, V&&>, "Property: the setter must accept the getter's value");
        auto member = detail::DescriptionAccess::NewMember(std::move(name), MemberKind::Property, TypeOf<V>(),
                                                           TypeOf<T>());
        detail::DescriptionAccess::SetAccessors(
            member, nullptr,
            [getter](const void* object, void* out) {
                *static_cast<V*>(out) = std::invoke(getter, *static_cast<const T*>(object));
            },
            [setter](void* object, void* value) {
                std::invoke(setter, *static_cast<T*>(object), std::move(*static_cast<V*>(value)));
            });
        (detail::ApplyMemberOption(member, std::forward<O>(options)), ...);
        detail::DescriptionAccess::AddMember(_d, std::move(member));
        return *this;
    }

    // A get-only property: shown by editors, never read or written by the JSON layer.
    template <class G, class... O>
    RecordBuilder& Computed(std::string name, G getter, O&&... options) {
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        auto member = detail::DescriptionAccess::NewMember(std::move(name), MemberKind::Property, TypeOf<V>(),
                                                           TypeOf<T>());
        detail::DescriptionAccess::SetAccessors(
            member, nullptr,
            [getter](const void* object, void* out) {
                *static_cast<V*>(out) = std::invoke(getter, *static_cast<const T*>(object));
            },
            nullptr);
        detail::DescriptionAccess::SetVisibility(member, true, false);
        (detail::ApplyMemberOption(member, std::forward<O>(options)), ...);
        detail::DescriptionAccess::AddMember(_d, std::move(member));
        return *this;
    }

    // A named predicate over the values of enum E, for EnumConditionAttribute.
    template <class E, class F>
    RecordBuilder& Predicate(std::string name, F predicate) {
        static_assert(std::is_enum_v<E> && std::is_invocable_r_v<bool, F, E>,
                      "Predicate<E>: a callable taking E");
        detail::DescriptionAccess::AddPredicate(_d, std::move(name), [predicate](std::int64_t value) {
            return static_cast<bool>(
                std::invoke(predicate, static_cast<E>(static_cast<std::underlying_type_t<E>>(value))));
        });
        return *this;
    }

private:
    TypeDescription& _d;
};

template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(TypeDescription& description) : _d(description) {}

    // One named member, in declaration order, with its attributes (EnumMemberAttribute,
    // DescriptionAttribute, ...).
    template <class... A>
    EnumBuilder& Value(E value, std::string name, A&&... attributes) {
        EnumMemberDescription member{
            std::move(name), static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)), {}};
        (member.Attributes.Add(std::make_shared<const std::decay_t<A>>(std::forward<A>(attributes)),
                               _d.Name() + "." + member.Name),
         ...);
        detail::DescriptionAccess::AddEnumMember(_d, std::move(member));
        return *this;
    }

    // The members are bits that combine.
    EnumBuilder& Flags() {
        detail::DescriptionAccess::MarkFlags(_d);
        return *this;
    }

    template <class... A>
    EnumBuilder& Attributes(A&&... attributes) {
        (detail::DescriptionAccess::AddAttribute(
             _d, std::make_shared<const std::decay_t<A>>(std::forward<A>(attributes))),
         ...);
        return *this;
    }

private:
    TypeDescription& _d;
};

// Registers T under `name` (also the name TypeName<T>() gives from now on). std::logic_error when
// T or the name is already registered.
template <class T>
auto Describe(std::string name) {
    static_assert(std::is_enum_v<T> || detail::KindOf<T>() == TypeKind::Opaque,
                  "Describe: records, classes and enums only; scalars and containers describe themselves");
    auto& description = detail::MutableTypeOf<T>();
    detail::DescriptionAccess::Register(description, std::move(name));
    if constexpr (std::is_enum_v<T>)
        return EnumBuilder<T>(description);
    else
        return RecordBuilder<T>(description);
}

}  // namespace landrix
