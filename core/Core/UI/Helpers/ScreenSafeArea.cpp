/*
 * Turns the safe area in pixels into anchors, which are fractions of the screen, for the target
 * rectangle. Refresh() runs on each update and on banner changes, and compares with the values of
 * the last fitting, so an unchanged state writes no anchors.
 */
#include "core/Core/UI/Helpers/ScreenSafeArea.h"

#include <algorithm>

#include "core/Core/UI/Helpers/ScreenResolution.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace landrix {

void ScreenSafeArea::Construct(IAdsMediator* adsMediator) { _adsMediator = adsMediator; }

void ScreenSafeArea::Initialize() {
    Refresh();
    if (_adsMediator) {
        _bannerRequired = _adsMediator->IsBannerRequired().Subscribe([this](bool) { Refresh(); });
    }
}

bool ScreenSafeArea::IsBannerRequired() const { return _adsMediator && _adsMediator->IsBannerRequired().Value(); }

Vec2 ScreenSafeArea::AnchorMinInPixels() const {
    const int banner = IsBannerRequired() ? _adsMediator->BannerHeight() : 0;
    // With the area from y 100 to 2100, a banner of 150 puts the bottom at 250, while one of 2500
    // stops at 2100.
    return Vec2(_safeArea.x, std::min(_safeArea.y + static_cast<float>(banner), _safeArea.y + _safeArea.height));
}

Vec2 ScreenSafeArea::AnchorMaxInPixels() const {
    return Vec2(_safeArea.x + _safeArea.width, _safeArea.y + _safeArea.height);
}

void ScreenSafeArea::Refresh() {
    const Rect safeArea = SafeArea();
    const bool bannerRequired = IsBannerRequired();
    if (safeArea == _safeArea && Screen::Orientation() == _orientation && bannerRequired == _isBannerActive) return;
    Apply(safeArea);
    _isBannerActive = bannerRequired;
}

void ScreenSafeArea::Apply(Rect safeArea) {
    const ScreenResolution resolution;
    const auto width = static_cast<float>(resolution.Width());
    const auto height = static_cast<float>(resolution.Height());
    // A zero size cannot be divided by; leaving before the area is stored keeps the old one for
    // the next comparison.
    if (width == 0.0f || height == 0.0f) return;
    // Both corner methods read _safeArea, so it is stored before they are called.
    _safeArea = safeArea;
    const Vec2 min = AnchorMinInPixels();
    const Vec2 max = AnchorMaxInPixels();
    Target().SetAnchorMin(Vec2(min.x / width, min.y / height));
    Target().SetAnchorMax(Vec2(max.x / width, max.y / height));
    _orientation = Screen::Orientation();
}

RectTransform& ScreenSafeArea::Target() {
    if (!_transform) _transform = GetGameObject().GetComponent<RectTransform>();
    return *_transform;
}

}  // namespace landrix
