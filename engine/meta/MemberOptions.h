#pragma once

#include <string>

namespace landrix {

// Options of a member declaration, passed to Field / Property / Computed beside its attributes.

// The JSON key of the member when it differs from its name ("VERSION" for `_version`).
struct JsonName {
    explicit JsonName(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// Neither the getter nor the setter is public (a private serialized field).
struct NonPublic {};

// The getter is public, the setter is not.
struct NonPublicSetter {};

// Described for editors but never read or written by the JSON layer.
struct NonSerialized {};

}  // namespace landrix
