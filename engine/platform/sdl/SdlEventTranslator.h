#pragma once

#include <SDL.h>

#include <map>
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
// bottom-left corner, Escape and the device back key are Escape. Other events give nothing.
class SdlEventTranslator {
public:
    void Translate(const SDL_Event& event, const WindowMetrics& window, std::vector<InputEvent>& out);

    // An engine position (pixels from the bottom-left) as drawable pixels from the top-left.
    static Vec2 ToTopLeft(Vec2 position, const WindowMetrics& window);

private:
    int FingerFor(SDL_FingerID finger, bool begins);

    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace landrix
