/*
 * Adds typed arguments to a popup: they are stored and announced through ArgumentsUpdated before
 * the wait for the result, and with it any show, begins.
 */
#pragma once

#include <optional>
#include <stdexcept>

#include "core/Core/UI/Popups/PopupT.h"

namespace landrix {

// A popup opened with arguments, which fill its views before it shows.
template <class TArguments, class TResult>
class PopupWithArgs : public PopupT<TResult> {
public:
    // Final and throwing, so that even a call through a PopupT reference cannot open the popup
    // without arguments.
    Task<TResult> ShowAndWaitForResult(std::optional<bool>, std::optional<bool>) final {
        throw std::logic_error("Not valid use of popup with intent?");
    }
    Task<TResult> ShowAndWaitForResult(TArguments arguments, std::optional<bool> instantShow = std::nullopt,
                                       std::optional<bool> instantHide = std::nullopt) {
        UpdateArguments(std::move(arguments));
        return this->WaitForResult(instantShow, instantHide);
    }
    // Refreshes an open popup.
    void UpdateArguments(TArguments intent) {
        _arguments = std::move(intent);
        ArgumentsUpdated();
    }

protected:
    const TArguments& Arguments() const { return _arguments; }
    // Can run before Initialize of the coming show, so an override must not rely on what
    // Initialize sets up.
    virtual void ArgumentsUpdated() {}

private:
    TArguments _arguments{};
};

}  // namespace landrix
