/*
 * Keeps a row of dots in step with a carousel: SetItemsCount rebuilds the row and paints it at
 * once, and PlaySelectingAnimation then moves the selected look from one dot to another over time.
 * Both share _selectedIndex, the dot that counts as selected, so the row has to be built before an
 * animation can find its dots.
 */
#include "core/Core/App/InappShop/BundleScrollDotsIndicationView.h"

#include "core/Core/App/InappShop/BundleScrollDotIndicator.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace landrix {

namespace {

void Paint(BundleScrollDotIndicator& dot, float width, Color color) {
    if (LayoutElement* layout = dot.RootLayout()) layout->SetPreferredWidth(width);
    if (Image* icon = dot.Icon()) icon->SetColor(color);
}

// Tweens the dot to the width and colour, joined to the sequence.
void Animate(Sequence& sequence, BundleScrollDotIndicator& dot, float width, Color color, float duration) {
    // Only the width changes: the target repeats the current preferred height.
    if (LayoutElement* layout = dot.RootLayout())
        sequence.Join(UiTweens::PreferredSize(*layout, Vec2(width, layout->PreferredHeight()), duration));
    if (Image* icon = dot.Icon()) sequence.Join(UiTweens::ColorTo(*icon, color, duration));
}

}  // namespace

void BundleScrollDotsIndicationView::SetItemsCount(int count, int selectedIndex) {
    Transform& root = _itemsRoot->GetTransform();
    for (int i = root.ChildCount() - 1; i >= 0; --i) {
        // Out of the layout now, gone at the end of the frame.
        GameObject& child = root.GetChild(i).GetGameObject();
        child.SetActive(false);
        Object::Destroy(&child);
    }
    _dots.clear();
    // Stored without a range check: an index outside 0 to count - 1 paints each dot in the default
    // look, and DotAt later gives null for it.
    _selectedIndex = selectedIndex;
    for (int i = 0; i < count; ++i) {
        auto& dot = Instantiate<BundleScrollDotIndicator>(*_scrollDotIndicatorIndicatorTemplate, &root);
        const bool selected = i == selectedIndex;
        Paint(dot, selected ? _selectedItemWidth : _defaultItemWidth, selected ? _selectedItemColor : _defaultItemColor);
        _dots.emplace_back(dot);
    }
}

void BundleScrollDotsIndicationView::PlaySelectingAnimation(int currentShowingBundleIndex,
                                                            float scrollingAnimationDuration) {
    BundleScrollDotIndicator* previous = DotAt(_selectedIndex);
    BundleScrollDotIndicator* next = DotAt(currentShowingBundleIndex);
    // Leaving before _selectedIndex changes keeps the highlighted dot as the one to shrink next
    // time.
    if (!next) return;
    _selectedIndex = currentShowingBundleIndex;
    Sequence sequence = Tweens::CreateSequence();
    // With dot 1 selected and index 2 asked for, dot 1 goes back to the default while dot 2 takes
    // the selected look, both at once because the tweens are joined. Without a previous dot only
    // the new one moves.
    if (previous)
        Animate(sequence, *previous, _defaultItemWidth, _defaultItemColor, scrollingAnimationDuration);
    Animate(sequence, *next, _selectedItemWidth, _selectedItemColor, scrollingAnimationDuration);
    _lastSequence = sequence;
}

void BundleScrollDotsIndicationView::Dispose() {
    if (_lastSequence.IsActive()) _lastSequence.Kill();
}

BundleScrollDotIndicator* BundleScrollDotsIndicationView::DotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_dots.size())) return nullptr;
    return _dots[static_cast<std::size_t>(index)].Get();
}

}  // namespace landrix
