#pragma once

// The system's clock: the device's UTC time, and the server's time (that time shifted by the
// backend's time-zone offset, read from a server reply). The offset is kept in the preferences,
// so a run starts from the last offset the backend told instead of from zero.

#include <functional>
#include <string_view>

#include "core/Core/System/IInternetTime.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/math/DateTime.h"
#include "engine/math/TimeSpan.h"

namespace landrix {

class PreferenceStore;

class InternetTime final : public IInternetTime {
public:
    LANDRIX_INTERFACES(IInternetTime);

    static constexpr const char* OffsetPreferenceKey = "InternetTime.ServerUtcOffsetSeconds";

    // Without a store the offset starts at zero and is not kept.
    explicit InternetTime(PreferenceStore* preferences = nullptr,
                          std::function<DateTime()> deviceUtcNow = &DateTime::UtcNow);

    DateTime UtcNow() const;
    // UtcNow plus the server offset; it keeps the UTC kind, although shifted.
    DateTime ServerNow() const override;
    DateTime Now() const;
    bool IsTimeSync() const { return _isTimeSync; }
    TimeSpan ServerUtcOffset() const { return _serverUtcOffset; }

    // Reads an ISO 8601 date-time; only its offset is used ("Z" is zero, none is the device's
    // own offset). Unreadable text changes nothing and answers false.
    bool ParseTimeFromResponse(std::string_view time);

private:
    PreferenceStore* _preferences;
    std::function<DateTime()> _deviceUtcNow;
    TimeSpan _serverUtcOffset;
    bool _isTimeSync = false;
};

}  // namespace landrix
