/*
 * Passes the pointer's state through only while the disabler's flag is on, read anew at each call.
 */
#include "Scripts/CoreGame/Inputs/GameInputHandler.h"

#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"
#include "engine/input/Input.h"

namespace landrix {

bool GameInputHandler::IsInputEnable() const {
    return _disabler.IsInputEnabledRx().Value();
}

bool GameInputHandler::IsCursorDown() const {
    return IsInputEnable() && _input.GetMouseButtonDown(0);
}

bool GameInputHandler::IsCursorPressed() const {
    return IsInputEnable() && _input.GetMouseButton(0);
}

bool GameInputHandler::IsCursorUp() const {
    return IsInputEnable() && _input.GetMouseButtonUp(0);
}

Vec2 GameInputHandler::CursorPosition() const {
    // (0, 0) is also the screen's bottom-left corner, so a caller needs IsInputEnable to tell the
    // two apart.
    return IsInputEnable() ? _input.MousePosition() : Vec2(0.0f, 0.0f);
}

}  // namespace landrix
