#pragma once

#include "core/Core/UI/Helpers/ClickArea.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vec3.h"

namespace landrix {

// An interface object a tutorial points at and waits on.
class ITutorialClickArea {
public:
    virtual ~ITutorialClickArea() = default;
    // The pointer hand is shown mirrored left-right.
    virtual bool IsReversePointerScaleByX() const = 0;
    virtual Vec3 GetPointerScreenPosition() const = 0;
    virtual ClickArea GetScreenClickArea() const = 0;
    // Ends at the object's click, or cancelled with the token.
    virtual Task<> WaitForClick(CancellationToken cancellationToken) = 0;
};

}  // namespace landrix
