#pragma once

// Markers that data records put on their fields to tell editing tools how to present a value.
// They carry data only. ValueRange, MembersName and EnumCondition are read by the run-time
// inspector; the others are kept with the records for content tools.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/meta/Attribute.h"

namespace landrix {

class TypeDescription;

// Offer only the enum values for which the predicate named MethodName, registered on the
// declaring type's description, returns true; every value when there is no such predicate.
class EnumConditionAttribute : public Attribute {
public:
    explicit EnumConditionAttribute(std::string methodName) : MethodName(std::move(methodName)) {}
    std::string MethodName;
};

// The label drawn beside each element of a list, after the element's number.
class MembersNameAttribute : public Attribute {
public:
    explicit MembersNameAttribute(std::string label) : Label(std::move(label)) {}
    std::string Label;
};

// Bounds of the numeric editor (of each element for a list). Equal bounds mean a plain field.
class ValueRangeAttribute : public Attribute {
public:
    ValueRangeAttribute(float minValue, float maxValue) : MinValue(minValue), MaxValue(maxValue) {}
    float MinValue;
    float MaxValue;
};

// The integer holds a layer index of the animation controller in the sibling member named here.
class AnimatorLayerIndexAttribute : public Attribute {
public:
    explicit AnimatorLayerIndexAttribute(std::string animatorPropertyName)
        : AnimatorPropertyName(std::move(animatorPropertyName)) {}
    std::string AnimatorPropertyName;
};

// The integer holds the hash of a parameter of the animation controller in the sibling member,
// among parameters of kind ParameterType (the animator's numbering: float 1, int 3, bool 4,
// trigger 9).
class AnimatorParamHashAttribute : public Attribute {
public:
    AnimatorParamHashAttribute(std::string animatorPropertyName, int parameterType)
        : AnimatorPropertyName(std::move(animatorPropertyName)), ParameterType(parameterType) {}
    std::string AnimatorPropertyName;
    int ParameterType;
};

// The text holds one of the keys offered by the settings record of type ConfigType.
class ConfigKeyAttribute : public Attribute {
public:
    explicit ConfigKeyAttribute(const TypeDescription& configType) : ConfigType(&configType) {}
    const TypeDescription* ConfigType;
};

// How each element of a list is named in editors.
class ElementNameByAttribute : public Attribute {
public:
    enum class MemberType : std::int32_t { PropertyInItem = 0, MethodInParent = 1 };
    ElementNameByAttribute(MemberType type, std::string memberName)
        : Type(type), MemberName(std::move(memberName)) {}
    MemberType Type;
    std::string MemberName;
};

// Element i of the array is labelled with StartingItemNumber + i; ItemName is a format text taking
// "{0}" when CustomFormatStringProvided, else a prefix.
class NamedArrayAttribute : public Attribute {
public:
    NamedArrayAttribute(std::string itemName, std::int32_t startingItemNumber,
                        bool customFormatStringProvided)
        : ItemName(std::move(itemName)),
          StartingItemNumber(startingItemNumber),
          CustomFormatStringProvided(customFormatStringProvided) {}
    std::string ItemName;
    std::int32_t StartingItemNumber;
    bool CustomFormatStringProvided;
};

// The field (or each list element) holds a record of any concrete type derived from BaseType
// except ExcludeTypes; it keeps its own concrete type when stored.
class PolyElementAttribute : public Attribute {
public:
    explicit PolyElementAttribute(const TypeDescription& baseType,
                                  std::vector<const TypeDescription*> excludeTypes = {})
        : BaseType(&baseType), ExcludeTypes(std::move(excludeTypes)) {}
    const TypeDescription* BaseType;
    std::vector<const TypeDescription*> ExcludeTypes;
};

}  // namespace landrix
