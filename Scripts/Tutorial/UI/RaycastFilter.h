#pragma once

#include <cstdint>

#include "Scripts/Tutorial/UI/EmptyClickCatcher.h"
#include "core/Core/UI/Helpers/ClickArea.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

class Camera;
class RectTransform;

// A full-screen click catcher with a movable rectangle: in BlockRaycastsInsideMask it catches the
// presses inside the rectangle, in BlockRaycastsOutsideMask those outside it, letting the presses
// inside reach what lies beneath.
class RaycastFilter : public EmptyClickCatcher {
public:
    enum class FilterMode : std::int32_t { BlockRaycastsInsideMask = 0, BlockRaycastsOutsideMask = 1 };
    static constexpr FilterMode DEFAULT_FILTER_MODE = FilterMode::BlockRaycastsInsideMask;

    // --- content --------------------------------------------------------------------------------
    RectTransform* _maskTransform = nullptr;

    // The rectangle goes back to where and how big it was when the filter was made.
    void ResetFilterArea();
    void UpdateFilterArea(const ClickArea& clickArea, FilterMode newMode);
    // Whether the filter catches a press at the screen point.
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const;
    bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const override;

    FilterMode Mode() const { return _filterMode; }

protected:
    void Awake() override { RecordDefaults(); }

private:
    void RecordDefaults();
    void Place(Vec3 position, Vec2 size);

    bool _defaultsRecorded = false;
    Vec3 _defaultPos;
    Vec2 _defaultSize;
    FilterMode _filterMode = DEFAULT_FILTER_MODE;
};

}  // namespace landrix
