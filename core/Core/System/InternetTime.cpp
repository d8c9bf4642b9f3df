/*
 * Computes each reading afresh from the injected device clock, so the server offset is the main
 * state. A parsed reply replaces that offset and saves it in whole seconds, and the constructor
 * reads it back.
 */
#include "core/Core/System/InternetTime.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/app/PreferenceStore.h"

namespace landrix {

namespace {

// The offset written after the time of an ISO 8601 date-time that DateTime can read: none when
// the text carries no offset.
std::optional<TimeSpan> OffsetOf(std::string_view text) {
    const std::size_t timeStart = text.find('T');
    if (timeStart == std::string_view::npos) return std::nullopt;
    if (text.back() == 'Z') return TimeSpan();
    // The hyphens of the date stand before the 'T', so a last sign found there means no offset.
    const std::size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos || sign < timeStart) return std::nullopt;
    std::string digits;
    for (char c : text.substr(sign + 1)) {
        if (c != ':') digits += c;
    }
    // For "-05:30" the digits are "0530": 5 * 60 + 30 = 330 minutes, negated on return.
    const int hours = std::stoi(digits.substr(0, 2));
    const int minutes = digits.size() > 2 ? std::stoi(digits.substr(2)) : 0;
    const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + minutes);
    return text[sign] == '-' ? -offset : offset;
}

}  // namespace

InternetTime::InternetTime(PreferenceStore* preferences, std::function<DateTime()> deviceUtcNow)
    : _preferences(preferences), _deviceUtcNow(std::move(deviceUtcNow)) {
    // A restored offset does not count as synchronised: IsTimeSync() stays false until a reply is
    // parsed.
    if (_preferences) _serverUtcOffset = TimeSpan::FromSeconds(_preferences->GetInt(OffsetPreferenceKey, 0));
}

// Marked as UTC whatever kind the injected clock returns, since Now() converts from it to local
// time.
DateTime InternetTime::UtcNow() const { return DateTime::SpecifyKind(_deviceUtcNow(), DateTimeKind::Utc); }

DateTime InternetTime::ServerNow() const { return UtcNow() + _serverUtcOffset; }

DateTime InternetTime::Now() const { return UtcNow().ToLocalTime(); }

bool InternetTime::ParseTimeFromResponse(std::string_view time) {
    DateTime parsed;
    if (time.empty() || !DateTime::TryParse(time, parsed)) return false;
    const std::optional<TimeSpan> offset = OffsetOf(time);
    _serverUtcOffset = offset ? *offset : DateTime::LocalUtcOffset(UtcNow());
    _isTimeSync = true;
    if (_preferences) {
        _preferences->SetInt(OffsetPreferenceKey, static_cast<std::int32_t>(std::lround(_serverUtcOffset.TotalSeconds())));
        _preferences->Save();
    }
    return true;
}

}  // namespace landrix
