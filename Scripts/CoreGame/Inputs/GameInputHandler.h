#pragma once

#include "Scripts/CoreGame/Inputs/IInputHandler.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

class GameInputDisabler;
class Input;

// The primary pointer of the engine's input (the first touch, or the left mouse button), read as
// nothing while board input is off.
class GameInputHandler final : public IInputHandler {
public:
    LANDRIX_INTERFACES(IInputHandler);

    // Both must outlive the handler.
    GameInputHandler(const Input& input, const GameInputDisabler& disabler) : _input(input), _disabler(disabler) {}

    bool IsInputEnable() const override;
    bool IsCursorDown() const override;
    bool IsCursorPressed() const override;
    bool IsCursorUp() const override;
    Vec2 CursorPosition() const override;

private:
    const Input& _input;
    const GameInputDisabler& _disabler;
};

}  // namespace landrix
