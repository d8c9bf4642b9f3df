#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/meta/Attribute.h"

namespace landrix {

class TypeDescription;
namespace detail {
struct DescriptionAccess;
}

enum class MemberKind : std::uint8_t { Field, Property };

// One field (bound by member pointer) or property (getter and optional setter) of a record.
// Accessors take a pointer to an object of the declaring type; TypeDescription::CastTo or
// ForEachMember gives that pointer for an object of a derived type.
class MemberDescription {
public:
    const std::string& Name() const { return _name; }
    // The key the JSON layer reads and writes the member under (the name unless declared otherwise).
    const std::string& SerializedName() const { return _serializedName; }
    MemberKind Kind() const { return _kind; }
    const TypeDescription& Type() const { return *_type; }
    const TypeDescription& DeclaringType() const { return *_declaringType; }

    // A member counts as public when its getter or its setter is public.
    bool IsPublic() const { return _isPublic || _isSetterPublic; }
    bool IsGetterPublic() const { return _isPublic; }
    bool IsSetterPublic() const { return _isSetterPublic; }
    bool CanRead() const { return true; }
    bool CanWrite() const { return _address || _setter; }
    // Read and written by the JSON layer: a member that can be written and is not marked otherwise.
    bool IsSerialized() const { return _serialized && CanWrite(); }

    const AttributeSet& Attributes() const { return _attributes; }
    template <class A>
    const A* GetAttribute() const {
        return _attributes.Get<A>();
    }

    // The field's storage; null for a property.
    void* Address(void* object) const { return _address ? _address(object) : nullptr; }
    const void* Address(const void* object) const {
        return _address ? _address(const_cast<void*>(object)) : nullptr;
    }
    // Copies the value into `out`, an existing value of Type().
    void Get(const void* object, void* out) const;
    // Moves `value` (of Type()) into the member; std::logic_error when it cannot be written.
    void Set(void* object, void* value) const;

private:
    friend struct detail::DescriptionAccess;
    MemberDescription() = default;

    std::string _name;
    std::string _serializedName;
    MemberKind _kind = MemberKind::Field;
    const TypeDescription* _type = nullptr;
    const TypeDescription* _declaringType = nullptr;
    bool _isPublic = true;
    bool _isSetterPublic = true;
    bool _serialized = true;
    AttributeSet _attributes;
    std::function<void*(void*)> _address;
    std::function<void(const void*, void*)> _getter;
    std::function<void(void*, void*)> _setter;
};

}  // namespace landrix
