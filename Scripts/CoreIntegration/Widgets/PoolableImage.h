#pragma once

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace landrix {

// A pooled UI image, as the board's resource hints use.
class PoolableImage : public BaseMonoPoolable {
public:
    // Template content.
    Ref<Image> _image;

    Image* GetImage() const { return _image.Get(); }
};

}  // namespace landrix
