#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BundleScrollDotIndicator;
class Prefab;
class RectTransform;

// A row of dots under a bundle carousel, the one of the bundle on show wider and in its own
// colour.
class BundleScrollDotsIndicationView : public Component {
public:
    // --- content ----------------------------------------------------------------------------------
    // A dot: its root holds a BundleScrollDotIndicator.
    std::shared_ptr<const Prefab> _scrollDotIndicatorIndicatorTemplate;
    Ref<RectTransform> _itemsRoot;
    float _defaultItemWidth = 0.0f;
    Color _defaultItemColor;
    float _selectedItemWidth = 0.0f;
    Color _selectedItemColor;

    // Replaces the dots with `count` new ones, the one at `selectedIndex` selected.
    void SetItemsCount(int count, int selectedIndex);
    // Over `scrollingAnimationDuration` seconds, the selected dot goes back to the default width
    // and colour while the dot at `currentShowingBundleIndex` takes the selected ones. An index
    // without a dot changes nothing.
    void PlaySelectingAnimation(int currentShowingBundleIndex, float scrollingAnimationDuration);
    // Stops the last selection animation where it is.
    void Dispose();

    const std::vector<Ref<BundleScrollDotIndicator>>& Dots() const { return _dots; }

private:
    BundleScrollDotIndicator* DotAt(int index) const;

    std::vector<Ref<BundleScrollDotIndicator>> _dots;
    int _selectedIndex = 0;
    Sequence _lastSequence;
};

}  // namespace landrix
