#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Image;
class LayoutElement;

// One dot of a bundle carousel's position indicator.
class BundleScrollDotIndicator : public Component {
public:
    // --- content ----------------------------------------------------------------------------------
    Ref<LayoutElement> _rootLayout;
    Ref<Image> _icon;

    LayoutElement* RootLayout() const { return _rootLayout.Get(); }
    Image* Icon() const { return _icon.Get(); }
};

}  // namespace landrix
