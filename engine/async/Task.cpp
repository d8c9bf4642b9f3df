/*
 * Recognises cancellation by exception type, and routes exceptions that no one awaited to the
 * unobserved-exception log.
 */
#include "engine/async/Task.h"

#include "engine/async/UnobservedTaskExceptions.h"

namespace landrix {

bool IsOperationCanceled(const std::exception_ptr& error) {
    // A null pointer must be answered first, because std::rethrow_exception requires a real
    // exception.
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

namespace detail {

void ReportUnhandled(std::exception_ptr error) { UnobservedTaskExceptions::Report(error); }

void Detached::promise_type::unhandled_exception() const noexcept { ReportUnhandled(std::current_exception()); }

}  // namespace detail
}  // namespace landrix
