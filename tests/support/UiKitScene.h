#pragma once

#include <string>

namespace landrix {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace landrix

// The UI kit's pieces on one overlay canvas over a plain backdrop: a popup frame with its title,
// body text, a primary and a secondary button, the close button, and two counters along the top.
namespace landrix::testing {

struct UiKitShowcase {
    Canvas* Root = nullptr;
    Image* Frame = nullptr;
    Text* Title = nullptr;
    Text* Body = nullptr;
    Button* Primary = nullptr;
    Button* Secondary = nullptr;
    Button* Close = nullptr;
    Text* Coins = nullptr;
    Text* Crystals = nullptr;
};

UiKitShowcase MakeUiKitShowcase(const std::string& title = "Уровень 3", const std::string& body =
                                    "Collect <b>12</b> wood and 8 stone to win the level.");

}  // namespace landrix::testing
