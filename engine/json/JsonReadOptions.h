#pragma once

namespace landrix {

// What happens to a nested record (or optional / pointer holding one) that the JSON mentions.
enum class ObjectCreation {
    Reuse,    // read into the existing value: its members absent from the JSON keep their values
    Replace,  // read into a new default value that then replaces the existing one
};

struct JsonReadOptions {
    // Members that no description knows are errors (else they are ignored).
    bool Strict = false;
    ObjectCreation Objects = ObjectCreation::Reuse;
    // "$type" may name the subtype to create for a polymorphic value. Off for input from outside
    // the device, where a tag is an error and only the declared type or the existing pointee is used.
    bool TypeNames = true;
};

}  // namespace landrix
