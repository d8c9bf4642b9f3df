#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace landrix {

// The size its object asks of a layout group, set by hand (canvas units).
class LayoutElement final : public Component, public ILayoutElement {
public:
    float PreferredWidth() const override { return _preferred.x; }
    float PreferredHeight() const override { return _preferred.y; }
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredWidth(float width) { _preferred.x = width; }
    void SetPreferredHeight(float height) { _preferred.y = height; }
    void SetPreferredSize(Vec2 size) { _preferred = size; }

private:
    Vec2 _preferred;
};

}  // namespace landrix
