/*
 * Carries out type-erased work on described values: creating, copying, casting and looking up
 * members through void pointers. Copying uses a type's own copy operation where it has one, except
 * for records, and otherwise recurses through members, elements or pointees, each step going back
 * through CopyAssign. Lookups and casts start at the type itself and climb its links to described
 * bases. The DescriptionAccess functions at the end fill the descriptions in: a type is registered
 * first, then each member is created, given accessors and options, and added last.
 */
#include "engine/meta/TypeDescription.h"

#include <stdexcept>

#include "engine/meta/TypeName.h"
#include "engine/meta/TypeOf.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/meta/ValueBox.h"

namespace landrix {

// --- identity and lifetime -----------------------------------------------------------------

std::string TypeDescription::Name() const {
    // Until Register has run, the fallback supplies a name, so error messages can name undescribed
    // types too.
    return _described ? _registeredName : _fallbackName();
}

// The caller owns the result and releases it through Delete of the same description, as the
// pointer copy below does on failure.
void* TypeDescription::New() const {
    if (!_new) throw std::logic_error("Type " + Name() + " cannot be created");
    return _new();
}

void TypeDescription::Construct(void* storage) const {
    if (!_construct) throw std::logic_error("Type " + Name() + " cannot be created");
    _construct(storage);
}

namespace {

// Copies a value whose type has no copy of its own, through the descriptions of its parts.
void CopyThroughDescription(const TypeDescription& type, void* target, const void* source) {
    // Each case overwrites a target that is already a constructed value of the same type; nothing
    // here builds the outer value itself.
    switch (type.Kind()) {
        case TypeKind::Record:
            type.ForEachMember(target, [&](const MemberDescription& member, void* declaringTarget) {
                // Get-only properties have nowhere to store a value and are skipped. Members
                // marked NonSerialized are still copied, since that mark concerns JSON alone.
                if (!member.CanWrite()) return;
                // Accessors expect a pointer to the declaring type. ForEachMember has already
                // adjusted the target, so the source needs the same adjustment, which matters when
                // a base lies at an offset inside the object.
                const void* declaringSource = type.CastTo(member.DeclaringType(), source);
                // A field has an address and is copied in place. A property has none, so its value
                // travels through a temporary box from getter to setter.
                if (const void* from = member.Address(declaringSource)) {
                    member.Type().CopyAssign(member.Address(declaringTarget), from);
                } else {
                    ValueBox value(member.Type());
                    member.Get(declaringSource, value.Get());
                    member.Set(declaringTarget, value.Get());
                }
            });
            return;
        case TypeKind::List: {
            const auto& ops = *type.List();
            // Clearing first makes the result a replacement rather than an addition. It would also
            // empty the source if both were the same object, which CopyAssign rules out
            // beforehand.
            ops.Clear(target);
            // The callback captures nothing, so what it needs reaches it through the raw pointer.
            // The context is a local and is valid only during this call.
            struct Context {
                const TypeDescription& element;
                const ListOps& ops;
                void* target;
            } context{*type.Element(), ops, target};
            ops.ForEach(
                source,
                [](void* raw, const void* element) {
                    auto& c = *static_cast<Context*>(raw);
                    // The source element is const, so Append is given a separate copy.
                    ValueBox copy(c.element);
                    c.element.CopyAssign(copy.Get(), element);
                    c.ops.Append(c.target, copy.Get());
                },
                &context);
            return;
        }
        case TypeKind::Dictionary: {
            const auto& ops = *type.Dictionary();
            ops.Clear(target);
            struct Context {
                const TypeDescription& key;
                const TypeDescription& value;
                const DictionaryOps& ops;
                void* target;
            } context{*type.Key(), *type.Element(), ops, target};
            ops.ForEach(
                source,
                [](void* raw, const void* key, const void* value) {
                    auto& c = *static_cast<Context*>(raw);
                    ValueBox keyCopy(c.key);
                    ValueBox valueCopy(c.value);
                    c.key.CopyAssign(keyCopy.Get(), key);
                    c.value.CopyAssign(valueCopy.Get(), value);
                    c.ops.Insert(c.target, keyCopy.Get(), valueCopy.Get());
                },
                &context);
            return;
        }
        case TypeKind::Optional: {
            const auto& ops = *type.Optional();
            // The const_cast only satisfies the signature of Value; the result is used purely as a
            // copy source. Null means the optional is empty.
            void* from = ops.Value(const_cast<void*>(source));
            if (!from) {
                ops.Reset(target);
                return;
            }
            void* to = ops.Value(target);
            // Assigns over a value the target already holds, and emplaces a new one only when it
            // is empty.
            type.Element()->CopyAssign(to ? to : ops.Emplace(target), from);
            return;
        }
        case TypeKind::Pointer: {
            const auto& ops = *type.Pointer();
            void* from = ops.Get(source);
            if (!from) {
                ops.Reset(target, nullptr);
                return;
            }
            const TypeDescription& declared = *type.Element();
            // The clone takes the class of the object actually pointed to, not the declared one: a
            // Building pointer that holds a Shop yields a new Shop.
            const std::type_info& dynamic = ops.DynamicType(from);
            // The declared type's description is already at hand, so the registry is consulted
            // only for a different dynamic type.
            const TypeDescription* actual =
                dynamic == declared.Type() ? &declared : TypeRegistry::Find(dynamic);
            if (!actual) throw std::logic_error("Type " + TypeNameOf(dynamic) + " has no description");
            void* clone = actual->New();
            // The clone is a raw pointer until Reset receives it, so a failed copy must delete it
            // here. The target keeps its old pointee in that case, because Reset comes last.
            try {
                // The description of the actual type works on the start of the whole object, which
                // can differ from the address of its declared base part.
                actual->CopyAssign(clone, ops.MostDerived(from));
            } catch (...) {
                actual->Delete(clone);
                throw;
            }
            // Converts the clone back to the declared base, the pointer type the target holds.
            ops.Reset(target, actual->CastTo(declared, clone));
            return;
        }
        default:
            throw std::logic_error("Type " + type.Name() + " cannot be copied");
    }
}

}  // namespace

void TypeDescription::CopyAssign(void* target, const void* source) const {
    if (target == source) return;
    // Records go through their description even when they have a copy operation, so state that is
    // not described as a writable member stays as it was in the target.
    if (_kind != TypeKind::Record && _copyAssign) {
        _copyAssign(target, source);
        return;
    }
    CopyThroughDescription(*this, target, source);
}

// Tells whether a copy route exists for this kind of type. Members of a record and the pointee of
// a pointer are not examined, so types that refer to themselves do not cause endless recursion.
bool TypeDescription::CanCopy() const {
    switch (_kind) {
        case TypeKind::Record:
        case TypeKind::Pointer:
            return true;
        case TypeKind::List:
        case TypeKind::Optional:
            return _copyAssign || _element->CanCopy();
        case TypeKind::Dictionary:
            return _copyAssign || (_key->CanCopy() && _element->CanCopy());
        default:
            return _copyAssign != nullptr;
    }
}

void TypeDescription::MoveAssign(void* target, void* source) const {
    // Without a move operation the value is copied, and the source then keeps its contents.
    if (!_moveAssign) {
        CopyAssign(target, source);
        return;
    }
    _moveAssign(target, source);
}

// --- records -----------------------------------------------------------------------------

bool TypeDescription::IsAssignableTo(const TypeDescription& target) const {
    // Descriptions are compared by address, which relies on each type having a single description
    // object.
    if (this == &target) return true;
    if (_base.Type && _base.Type->IsAssignableTo(target)) return true;
    for (const auto& link : _interfaces)
        if (link.Type->IsAssignableTo(target)) return true;
    return false;
}

// Walks the same links as IsAssignableTo, base first and then interfaces, but applies each link's
// upcast on the way so the pointer is adjusted at every hop. Returns null when the target is not
// reachable.
void* TypeDescription::CastTo(const TypeDescription& target, void* object) const {
    if (this == &target) return object;
    if (_base.Type)
        if (void* cast = _base.Type->CastTo(target, _base.Cast(object))) return cast;
    for (const auto& link : _interfaces)
        if (void* cast = link.Type->CastTo(target, link.Cast(object))) return cast;
    return nullptr;
}

// Searches the nearest type first, so a member hides one of the same name in a base. Interfaces
// are not searched.
const MemberDescription* TypeDescription::FindMember(std::string_view name) const {
    for (auto* type = this; type; type = type->Base())
        if (auto it = type->_membersByName.find(name); it != type->_membersByName.end()) return it->second;
    return nullptr;
}

// Climbs like FindMember but by JSON key. A member that is not serialized is absent from this map
// and so never hides a base member's key.
const MemberDescription* TypeDescription::FindSerializedMember(std::string_view serializedName) const {
    for (auto* type = this; type; type = type->Base())
        if (auto it = type->_membersBySerializedName.find(serializedName);
            it != type->_membersBySerializedName.end())
            return it->second;
    return nullptr;
}

const TypeDescription::EnumPredicate* TypeDescription::FindPredicate(std::string_view name) const {
    for (auto* type = this; type; type = type->Base())
        for (const auto& [predicateName, predicate] : type->_predicates)
            if (predicateName == name) return &predicate;
    return nullptr;
}

// --- enums -------------------------------------------------------------------------------

const EnumMemberDescription* TypeDescription::FindEnumMember(std::string_view name) const {
    for (const auto& member : _enumMembers)
        if (member.Name == name) return &member;
    return nullptr;
}

// When several names share a value, the first declared wins. Combined flags are not split: with
// members 1 and 2, looking up 3 gives null unless 3 is declared itself.
const EnumMemberDescription* TypeDescription::FindEnumValue(std::int64_t value) const {
    for (const auto& member : _enumMembers)
        if (member.Value == value) return &member;
    return nullptr;
}

// --- members -----------------------------------------------------------------------------

void MemberDescription::Get(const void* object, void* out) const {
    if (const void* field = Address(object))
        _type->CopyAssign(out, field);
    else
        _getter(object, out);
}

void MemberDescription::Set(void* object, void* value) const {
    // The value is moved from, so the caller should not rely on its contents afterwards.
    if (void* field = Address(object))
        _type->MoveAssign(field, value);
    else if (_setter)
        _setter(object, value);
    else
        throw std::logic_error("Member " + _declaringType->Name() + "." + _name + " cannot be written");
}

// --- building descriptions -----------------------------------------------------------------

namespace detail {

void DescriptionAccess::Register(TypeDescription& description, std::string name) {
    if (description._described)
        throw std::logic_error("Type " + description.Name() + " is already described");
    // Both are set before Add, so Name() already gives the new name while the registry works. If
    // Add throws, they are restored and the type counts as undescribed again.
    description._registeredName = std::move(name);
    description._described = true;
    try {
        TypeRegistry::Add(description);
    } catch (...) {
        description._described = false;
        description._registeredName.clear();
        throw;
    }
    // A class starts as Opaque and becomes a Record once registration succeeds; an enum keeps its
    // kind.
    if (description._kind == TypeKind::Opaque) description._kind = TypeKind::Record;
    RegisterTypeName(description._type, description._registeredName);
}

// Both checks run before anything is stored, so a throw leaves the description unchanged. They
// look at this type alone, which lets a derived type reuse a base member's name.
void DescriptionAccess::AddMember(TypeDescription& description, MemberDescription member) {
    if (description._membersByName.contains(member.Name()))
        throw std::logic_error("Member " + description.Name() + "." + member.Name() + " is described twice");
    if (member.IsSerialized() && description._membersBySerializedName.contains(member.SerializedName()))
        throw std::logic_error("Two members of " + description.Name() + " are serialized as " +
                               member.SerializedName());
    // The maps keep pointers to the stored member, so _members must hold its elements at stable
    // addresses as it grows.
    auto& added = description._members.emplace_back(std::move(member));
    description._membersByName.emplace(added.Name(), &added);
    // Whether the member is serialized, and under which key, is settled here, so accessors and
    // options must be applied before AddMember.
    if (added.IsSerialized()) description._membersBySerializedName.emplace(added.SerializedName(), &added);
}

void DescriptionAccess::SetBase(TypeDescription& description, BaseLink base) {
    // There is one base link; a second call replaces the first.
    description._base = base;
}

void DescriptionAccess::AddInterface(TypeDescription& description, BaseLink link) {
    description._interfaces.push_back(link);
}

void DescriptionAccess::MarkInterface(TypeDescription& description) {
    description._interface = true;
}

void DescriptionAccess::AddAttribute(TypeDescription& description,
                                     std::shared_ptr<const Attribute> attribute) {
    description._attributes.Add(std::move(attribute), description.Name());
}

void DescriptionAccess::AddPredicate(TypeDescription& description, std::string name,
                                     TypeDescription::EnumPredicate predicate) {
    description._predicates.emplace_back(std::move(name), std::move(predicate));
}

void DescriptionAccess::AddEnumMember(TypeDescription& description, EnumMemberDescription member) {
    description._enumMembers.push_back(std::move(member));
}

void DescriptionAccess::MarkFlags(TypeDescription& description) {
    description._flags = true;
}

MemberDescription DescriptionAccess::NewMember(std::string name, MemberKind kind, const TypeDescription& type,
                                               const TypeDescription& declaring) {
    MemberDescription member;
    // Copied before the name is moved away on the next line; the key equals the name until
    // JsonName changes it.
    member._serializedName = name;
    member._name = std::move(name);
    member._kind = kind;
    member._type = &type;
    member._declaringType = &declaring;
    return member;
}

// The combination decides what the member can do: an address alone makes a field, getter and
// setter a writable property, and a getter alone a member that CanWrite and IsSerialized both
// report as false.
void DescriptionAccess::SetAccessors(MemberDescription& member, std::function<void*(void*)> address,
                                     std::function<void(const void*, void*)> getter,
                                     std::function<void(void*, void*)> setter) {
    member._address = std::move(address);
    member._getter = std::move(getter);
    member._setter = std::move(setter);
}

void DescriptionAccess::SetSerializedName(MemberDescription& member, std::string name) {
    member._serializedName = std::move(name);
}

void DescriptionAccess::SetVisibility(MemberDescription& member, bool getterPublic, bool setterPublic) {
    member._isPublic = getterPublic;
    member._isSetterPublic = setterPublic;
}

void DescriptionAccess::SetSerialized(MemberDescription& member, bool serialized) {
    member._serialized = serialized;
}

void DescriptionAccess::AddMemberAttribute(MemberDescription& member,
                                           std::shared_ptr<const Attribute> attribute) {
    // The owner text reads like "Shop.Price", so the declaring type and name must already be set,
    // as NewMember does.
    member._attributes.Add(std::move(attribute), member._declaringType->Name() + "." + member._name);
}

}  // namespace detail
}  // namespace landrix
