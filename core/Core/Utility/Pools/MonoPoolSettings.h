#pragma once

namespace landrix {

enum class PoolExpandMethod { Double };

struct MonoPoolSettings {
    int InitialSize = 4;  // items made when the pool is made
    int MaxSize = 32;     // inactive items kept; a return above it destroys the surplus
    PoolExpandMethod ExpandMethod = PoolExpandMethod::Double;
};

}  // namespace landrix
