/*
 * Narrows the result of a popup to two values: Ok() hides it with Ok, and a close that stores no
 * result delivers Close.
 */
#pragma once

#include <cstdint>

#include "core/Core/UI/Popups/PopupT.h"

namespace landrix {

enum class PopupResult : std::int32_t { Close = 0, Ok = 1 };

// The plain confirm-or-close popup.
class Popup : public PopupT<PopupResult> {
public:
    using Result = PopupResult;

    virtual void Ok() { HideWithResult(Result::Ok); }

protected:
    Result GetDefaultResult() override { return Result::Close; }
};

}  // namespace landrix
