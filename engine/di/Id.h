#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/di/FixedString.h"

namespace landrix {

namespace detail {
template <class T>
struct IsPointerVector : std::false_type {};
template <class T>
struct IsPointerVector<std::vector<T*>> : std::true_type {};
}  // namespace detail

// A Construct parameter resolved with a container id. The second argument says what is wanted,
// as for plain parameters: `Id<"SYSTEM_CAMERA_ID", Camera>` is required (the binding must exist),
// `Id<"X", Camera*>` is optional (null when unbound), `Id<"X", std::vector<Camera*>>` is every
// binding with that id.
template <FixedString Name, class T>
class Id {
    static constexpr bool IsReference = !std::is_pointer_v<T> && !detail::IsPointerVector<T>::value;

public:
    using Wanted = T;
    using Value = std::conditional_t<IsReference, T&, T>;
    static constexpr std::string_view Key = Name.View();

    explicit Id(Value value) : _value(Store(value)) {}

    T& Get() const requires IsReference { return *_value; }
    const T& Get() const requires(!IsReference) { return _value; }
    operator Value() const { return Get(); }
    auto operator->() const requires(!detail::IsPointerVector<T>::value) { return _value; }

private:
    using Stored = std::conditional_t<IsReference, T*, T>;
    static Stored Store(Value value) {
        if constexpr (IsReference) {
            return &value;
        } else {
            return value;
        }
    }

    Stored _value;
};

}  // namespace landrix
