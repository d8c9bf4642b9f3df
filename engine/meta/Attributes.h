#pragma once

// The engine's own markers: inspector hints, enum member names and free-form tags.

#include <optional>
#include <string>

#include "engine/meta/Attribute.h"

namespace landrix {

// A hint shown when the pointer rests on the member in an editor.
class TooltipAttribute : public Attribute {
public:
    explicit TooltipAttribute(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

// A heading drawn above the member in an editor.
class HeaderAttribute : public Attribute {
public:
    explicit HeaderAttribute(std::string text) : Header(std::move(text)) {}
    std::string Header;
};

// Shown but not editable in an editor.
class ReadOnlyAttribute : public Attribute {};

// Never shown by an editor or the inspector.
class HideInInspectorAttribute : public Attribute {};

// The name an enum member is stored and configured under when it differs from its own name. An
// attribute without a value gives no text.
class EnumMemberAttribute : public Attribute {
public:
    EnumMemberAttribute() = default;
    explicit EnumMemberAttribute(std::string value) : Value(std::move(value)) {}
    std::optional<std::string> Value;
};

// A human-readable text for a member or an enum member.
class DescriptionAttribute : public Attribute {
public:
    explicit DescriptionAttribute(std::string description) : Description(std::move(description)) {}
    std::string Description;
};

// A free key / value pair for markers that need no class of their own. Several may stand on one
// declaration.
class KeyValueAttribute : public Attribute {
public:
    KeyValueAttribute(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    bool AllowMultiple() const override { return true; }
    std::string Key;
    std::string Value;
};

inline TooltipAttribute Tooltip(std::string text) {
    return TooltipAttribute(std::move(text));
}
inline HeaderAttribute Header(std::string text) {
    return HeaderAttribute(std::move(text));
}
inline ReadOnlyAttribute ReadOnly() {
    return {};
}
inline HideInInspectorAttribute HideInInspector() {
    return {};
}
inline KeyValueAttribute Tag(std::string key, std::string value) {
    return KeyValueAttribute(std::move(key), std::move(value));
}

}  // namespace landrix
