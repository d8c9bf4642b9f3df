#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace landrix {

// The kit's pictures, drawn in code once and shared: rounded boxes sliced by their corners (so
// they stretch to any size), a round close button, a coin, a crystal and the spinner's ring.
// Antialiased by the distance of each pixel to the shape's edge; the recipe is the code below.
class UiKitSprites {
public:
    static std::shared_ptr<const Sprite> Frame();
    static std::shared_ptr<const Sprite> TitleRibbon();
    static std::shared_ptr<const Sprite> PrimaryButton();
    static std::shared_ptr<const Sprite> SecondaryButton();
    static std::shared_ptr<const Sprite> CloseButton();
    static std::shared_ptr<const Sprite> CounterPill();
    static std::shared_ptr<const Sprite> Coin();
    static std::shared_ptr<const Sprite> Crystal();
    // The round handle of a switch: white when on, grey when off.
    static std::shared_ptr<const Sprite> SwitchKnob(bool on);
    // A light ring with a fading tail, turned by the spinner.
    static std::shared_ptr<const Sprite> SpinnerRing();
};

}  // namespace landrix
