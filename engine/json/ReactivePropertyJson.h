#pragma once

// The JSON form of a reactive value: an object whose one member "Value" holds the current value.
// Reading sets the value through the property, so its subscribers hear a change; a missing
// "Value" leaves it as it is.

#include <mutex>
#include <string>

#include "engine/meta/Describe.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// Describes ReactiveProperty<T>, once, for every layer that stores one. T must be described first.
template <class T>
void DescribeReactiveProperty() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Property = ReactiveProperty<T>;
        Describe<Property>("ReactiveProperty<" + TypeOf<T>().Name() + ">")
            .Property(
                "Value", [](const Property& property) { return property.Value(); },
                [](Property& property, T value) { property.SetValue(std::move(value)); });
    });
}

}  // namespace landrix
