#pragma once

#include "core/Core/Utility/FlyElements/TextPoolObj.h"
#include "core/Core/Utility/Pools/BaseSimpleObjectPool.h"

namespace landrix {

// The fixed pool of texts a UiTextFlyElement plays.
class TextSimplePool : public BaseSimpleObjectPool<TextPoolObj> {
public:
    using BaseSimpleObjectPool<TextPoolObj>::BaseSimpleObjectPool;
};

}  // namespace landrix
