/*
 * Keeps the screen's figures in one state shared by the whole process, which the getters read and
 * the setters overwrite without any checks. SetResolution replaces the safe area too, so an area
 * with insets has to be set after it.
 */
#include "engine/ui/Screen.h"

namespace landrix {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea = Rect(0, 0, 1080, 1920);
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState& State() {
    // Built on the first call, so static initialisers elsewhere can already use Screen.
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}
Rect Screen::SafeArea() {
    return State().safeArea;
}
ScreenOrientation Screen::Orientation() {
    return State().orientation;
}

// Density and orientation stay as they were, even when width and height swap.
void Screen::SetResolution(int width, int height) {
    State().width = width;
    State().height = height;
    State().safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
void Screen::SetSafeArea(Rect safeArea) {
    State().safeArea = safeArea;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}
void Screen::Reset() {
    State() = ScreenState();
}

}  // namespace landrix
