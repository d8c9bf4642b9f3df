#pragma once

#include <cstddef>
#include <functional>

namespace landrix::detail {

// Mixes the hash of value into seed (the usual golden-ratio combine).
template <class T>
void HashCombine(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace landrix::detail
