#pragma once

#include <exception>

namespace landrix {

// Thrown out of a wait whose cancellation token was cancelled. Flows end on it silently.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

bool IsOperationCanceled(const std::exception_ptr& error);

}  // namespace landrix
