#pragma once

// TypeDescription: the one description of a C++ type that the JSON layer, the configuration editor
// and the inspector all walk. TypeOf<T>() gives the description of any T; Describe<T>(name) adds
// the registered name, bases, members and attributes of a record or the members of an enum.
//
// Sections: identity and lifetime; records (bases, members, attributes, named predicates);
// enums; containers (lists, dictionaries, optionals, pointers).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/meta/Attribute.h"
#include "engine/meta/MemberDescription.h"
#include "engine/meta/TypeKind.h"

namespace landrix {

// A base class or interface of a record, with the conversion of a derived object to it.
struct BaseLink {
    const TypeDescription* Type;
    void* (*Cast)(void* derived);
};

struct EnumMemberDescription {
    std::string Name;
    std::int64_t Value;  // the bit pattern for enums over unsigned 64-bit integers
    AttributeSet Attributes;
};

// Container operations, type-erased. Elements, keys and values are addressed as void* of the
// element / key / value description's type.
struct ListOps {
    std::size_t (*Size)(const void* list);
    void (*Clear)(void* list);
    void (*ForEach)(const void* list, void (*visit)(void* context, const void* element), void* context);
    // Moves `element` in at the end (sets: inserts it).
    void (*Append)(void* list, void* element);
    // The element's storage; null past the end, or when elements have none of their own (sets,
    // std::vector<bool>).
    void* (*At)(void* list, std::size_t index);
};

struct DictionaryOps {
    std::size_t (*Size)(const void* dictionary);
    void (*Clear)(void* dictionary);
    void (*ForEach)(const void* dictionary, void (*visit)(void* context, const void* key, const void* value),
                    void* context);
    // Moves key and value in; an existing key gets the new value.
    void (*Insert)(void* dictionary, void* key, void* value);
};

struct OptionalOps {
    bool (*HasValue)(const void* optional);
    void* (*Value)(void* optional);    // null when empty
    void* (*Emplace)(void* optional);  // makes it hold a default value and returns it
    void (*Reset)(void* optional);
};

struct PointerOps {
    void* (*Get)(const void* pointer);  // the pointee as the declared type, or null
    // Takes ownership of `pointee` (an object of the declared type, or null to empty it).
    void (*Reset)(void* pointer, void* pointee);
    const std::type_info& (*DynamicType)(const void* pointee);
    void* (*MostDerived)(void* pointee);
};

namespace detail {
struct DescriptionAccess;
}

class TypeDescription {
public:
    TypeDescription(const TypeDescription&) = delete;
    TypeDescription& operator=(const TypeDescription&) = delete;

    // --- identity and lifetime -------------------------------------------------------------
    TypeKind Kind() const { return _kind; }
    std::type_index Type() const { return _type; }
    // The registered name, or the class name without namespaces for a type never described.
    std::string Name() const;
    // Whether Describe registered the type (records and enums).
    bool IsDescribed() const { return _described; }

    std::size_t Size() const { return _size; }
    std::size_t Alignment() const { return _alignment; }
    // Default-constructible and not abstract.
    bool CanCreate() const { return _new != nullptr; }
    // A new default object, released with Delete; std::logic_error when it cannot be created.
    void* New() const;
    void Delete(void* object) const { _delete(object); }
    // Default-constructs into / destroys in caller-provided storage of Size() and Alignment().
    void Construct(void* storage) const;
    void Destroy(void* object) const { _destroy(object); }
    // Records copy member by member through their description; pointers clone their pointee.
    bool CanCopy() const;
    void CopyAssign(void* target, const void* source) const;
    bool CanMove() const { return _moveAssign != nullptr; }
    void MoveAssign(void* target, void* source) const;

    // --- records -------------------------------------------------------------------------
    bool IsPolymorphic() const { return _polymorphic; }
    bool HasVirtualDestructor() const { return _virtualDestructor; }
    bool IsAbstract() const { return _abstract; }
    bool IsInterface() const { return _interface; }

    // The base class whose members this type inherits, or null.
    const TypeDescription* Base() const { return _base.Type; }
    const std::vector<BaseLink>& Interfaces() const { return _interfaces; }
    // True for the type itself, its base classes and interfaces, transitively.
    bool IsAssignableTo(const TypeDescription& target) const;
    // `object` (of this type) as its subobject of type `target`; null when target is no base.
    void* CastTo(const TypeDescription& target, void* object) const;
    const void* CastTo(const TypeDescription& target, const void* object) const {
        return CastTo(target, const_cast<void*>(object));
    }

    // The members declared by this type itself, in declaration order.
    const std::deque<MemberDescription>& Members() const { return _members; }
    // By name, own members first, then the base class's (and so on up the chain).
    const MemberDescription* FindMember(std::string_view name) const;
    const MemberDescription* FindSerializedMember(std::string_view serializedName) const;
    // Calls f(member, objectAsDeclaringType) for the own members, then those of the base class,
    // and so on up the chain: the order editors list them in.
    template <class F>
    void ForEachMember(void* object, F&& f) const {
        for (const auto& member : _members) f(member, object);
        if (_base.Type) _base.Type->ForEachMember(_base.Cast(object), f);
    }
    template <class F>
    void ForEachMember(const void* object, F&& f) const {
        ForEachMember(const_cast<void*>(object), [&](const MemberDescription& member, void* declaring) {
            f(member, static_cast<const void*>(declaring));
        });
    }

    // Attributes declared on the type itself.
    const AttributeSet& Attributes() const { return _attributes; }
    // The first attribute of class A on this type, else on its base classes.
    template <class A>
    const A* GetAttribute() const {
        for (auto* type = this; type; type = type->Base())
            if (auto* found = type->_attributes.Get<A>()) return found;
        return nullptr;
    }
    // Every attribute of class A on this type and then on its base classes.
    template <class A>
    std::vector<const A*> GetAttributes() const {
        std::vector<const A*> found;
        for (auto* type = this; type; type = type->Base())
            for (auto* attribute : type->_attributes.GetAll<A>()) found.push_back(attribute);
        return found;
    }

    // A named predicate over enum values (EnumConditionAttribute names it), looked up on this type
    // and its base classes; null when there is none.
    using EnumPredicate = std::function<bool(std::int64_t)>;
    const EnumPredicate* FindPredicate(std::string_view name) const;

    // --- enums -----------------------------------------------------------------------------
    TypeKind UnderlyingKind() const { return _underlying; }
    bool IsFlags() const { return _flags; }
    // In declaration order.
    const std::vector<EnumMemberDescription>& EnumMembers() const { return _enumMembers; }
    const EnumMemberDescription* FindEnumMember(std::string_view name) const;
    const EnumMemberDescription* FindEnumValue(std::int64_t value) const;
    std::int64_t GetInteger(const void* value) const { return _getInteger(value); }
    void SetInteger(void* value, std::int64_t integer) const { _setInteger(value, integer); }

    // --- containers ------------------------------------------------------------------------
    // The element of a list, the value of a dictionary or optional, the pointee of a pointer.
    const TypeDescription* Element() const { return _element; }
    const TypeDescription* Key() const { return _key; }
    const ListOps* List() const { return _list; }
    const DictionaryOps* Dictionary() const { return _dictionary; }
    const OptionalOps* Optional() const { return _optional; }
    const PointerOps* Pointer() const { return _pointer; }

private:
    friend struct detail::DescriptionAccess;
    explicit TypeDescription(std::type_index type) : _type(type) {}

    TypeKind _kind = TypeKind::Opaque;
    std::type_index _type;
    std::string _registeredName;
    std::string (*_fallbackName)() = nullptr;
    bool _described = false;

    std::size_t _size = 0;
    std::size_t _alignment = 1;
    void* (*_new)() = nullptr;
    void (*_delete)(void*) = nullptr;
    void (*_construct)(void*) = nullptr;
    void (*_destroy)(void*) = nullptr;
    void (*_copyAssign)(void*, const void*) = nullptr;
    void (*_moveAssign)(void*, void*) = nullptr;

    bool _polymorphic = false;
    bool _virtualDestructor = false;
    bool _abstract = false;
    bool _interface = false;
    BaseLink _base{nullptr, nullptr};
    std::vector<BaseLink> _interfaces;
    std::deque<MemberDescription> _members;
    std::unordered_map<std::string_view, const MemberDescription*> _membersByName;
    std::unordered_map<std::string_view, const MemberDescription*> _membersBySerializedName;
    AttributeSet _attributes;
    std::vector<std::pair<std::string, EnumPredicate>> _predicates;

    TypeKind _underlying = TypeKind::Int32;
    bool _flags = false;
    std::vector<EnumMemberDescription> _enumMembers;
    std::int64_t (*_getInteger)(const void*) = nullptr;
    void (*_setInteger)(void*, std::int64_t) = nullptr;

    const TypeDescription* _element = nullptr;
    const TypeDescription* _key = nullptr;
    const ListOps* _list = nullptr;
    const DictionaryOps* _dictionary = nullptr;
    const OptionalOps* _optional = nullptr;
    const PointerOps* _pointer = nullptr;
};

}  // namespace landrix
