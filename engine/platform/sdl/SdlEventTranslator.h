#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/InputEvent.h"

namespace landrix {

// The window's size in SDL's window units and in drawable pixels; they differ on high-DPI screens.
struct WindowMetrics {
    int Width = 0;
    int Height = 0;
    int PixelWidth = 0;
    int PixelHeight = 0;
};

// Turns SDL's pointer and key events into the engine's: the left mouse button is finger 0 (mouse
// events SDL makes up from touches are skipped, the touches come on their own), each touch gets
// the lowest free finger id from 1 while it is down, positions become drawable pixels from the
// bottom-left corner, Escape and the device back key are Escape, the wheel is a scroll. A left
// press with Ctrl held brings a second finger (MirroredFingerId) down at the same point, which
// moves mirrored through that point until the button is released: two fingers for a pinch with
// one mouse. Other events give nothing.
class SdlEventTranslator {
public:
    static constexpr int MirroredFingerId = 1000;

    void Translate(const SDL_Event& event, const WindowMetrics& window, std::vector<InputEvent>& out);

    // An engine position (pixels from the bottom-left) as drawable pixels from the top-left.
    static Vec2 ToTopLeft(Vec2 position, const WindowMetrics& window);

private:
    int FingerFor(SDL_FingerID finger, bool begins);
    void TranslateMouse(InputEvent::Kind kind, Vec2 position, std::vector<InputEvent>& out);

    std::map<SDL_FingerID, int> _fingers;
    std::set<SDL_Keycode> _ctrlKeysHeld;
    std::optional<Vec2> _mirrorAnchor;  // the press point while the mirrored finger is down
};

}  // namespace landrix
