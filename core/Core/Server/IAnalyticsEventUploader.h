#pragma once

#include <string>

namespace landrix {

// The backend client's upload of the own event backend's records: it starts sending the text and
// returns at once; text that arrives before the upload exists is dropped.
class IAnalyticsEventUploader {
public:
    virtual ~IAnalyticsEventUploader() = default;
    virtual void LogEvent(const std::string& eventData) = 0;
};

}  // namespace landrix
