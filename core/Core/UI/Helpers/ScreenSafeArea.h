#pragma once

#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Screen.h"

namespace landrix {

class RectTransform;

// Fits a UI rectangle to the screen's safe area (notches, rounded corners) and, while the banner
// is required, lifts its bottom edge by the banner's height, never above the safe area's top.
// It fits when the container initializes it, whenever the banner requirement changes, and on
// the first frame that sees a new orientation, safe area or resolution.
class ScreenSafeArea : public Component, public IInitializable {
public:
    LANDRIX_INTERFACES(IInitializable);

    // Scene content: the rectangle to fit; its own when not set.
    RectTransform* _transform = nullptr;

    // The mediator is optional: without one there is no banner to keep free.
    void Construct(IAdsMediator* adsMediator);
    void Initialize() override;

    static Rect SafeArea() { return Screen::SafeArea(); }
    // The fitted rectangle's corners in screen pixels, from the last fitting.
    Vec2 AnchorMinInPixels() const;
    Vec2 AnchorMaxInPixels() const;

protected:
    void Update() override { Refresh(); }

private:
    bool IsBannerRequired() const;
    void Refresh();
    void Apply(Rect safeArea);
    RectTransform& Target();

    IAdsMediator* _adsMediator = nullptr;
    bool _isBannerActive = false;
    ScreenOrientation _orientation = ScreenOrientation::Unknown;
    Rect _safeArea;
    Subscription _bannerRequired;
};

}  // namespace landrix
