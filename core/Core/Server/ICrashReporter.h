#pragma once

#include <string>

namespace landrix {

// Non-fatal error reports to the crash reporting service.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void RecordException(const std::string& message) = 0;
};

}  // namespace landrix
