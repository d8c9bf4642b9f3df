#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/meta/TypeDescription.h"
#include "engine/meta/TypeOf.h"

namespace landrix {

// Walks a value of content through its description and reports each number the game cannot work
// with, under its member path ("Buildings[0].RecipeBook[1].ExchangeRate"): a float that is
// infinite or NaN, and an enum value that names no member of its enum. Fields only; properties
// and members that are not serialized are skipped.
class ContentValueWalk {
public:
    using Report = std::function<void(const std::string& path, std::string_view problem)>;

    template <class T>
    static void Check(const T& value, const std::string& path, const Report& report) {
        Walk(TypeOf<T>(), &value, path, report);
    }

    static void Walk(const TypeDescription& type, const void* value, const std::string& path,
                     const Report& report);
};

}  // namespace landrix
