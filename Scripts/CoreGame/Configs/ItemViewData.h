#pragma once

#include <string>

namespace landrix {

// The icon of one item type (a sprite's catalog key).
template <class T>
struct ItemViewData {
    T ItemType{};
    std::string Icon;
};

}  // namespace landrix
