#pragma once

// Hands the hosted suite's crash reporter the player's id and the exceptions of fire-and-forget
// tasks that nobody observed, as logged, non-fatal reports. Reports are made only for a player
// who applied consent, and never carry HTTP headers, bodies or tokens: a report's text is
// scrubbed of them first.

#include <exception>
#include <string>
#include <vector>

#include "core/Core/App/Services/Service.h"
#include "core/Core/Server/ICrashReporter.h"

namespace landrix {

class CloudSdkInitializer;
class UserInfo;

class CrashReportController final : public Service, public ICrashReporter {
public:
    LANDRIX_BASE(Service, ICrashReporter);

    void Construct(CloudSdkInitializer& cloudSdk, UserInfo& userInfo);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "CrashReport"; }

    // Dropped until the controller is Ready.
    void RecordException(const std::string& message) override;

    // The text with authorization headers, bearer tokens, token fields and request or reply
    // bodies replaced by "[removed]".
    static std::string Scrub(const std::string& message);

protected:
    Task<> InitializeAsync() override;

private:
    void RecordUnobserved(const std::exception_ptr& error);

    CloudSdkInitializer* _cloudSdk = nullptr;
    UserInfo* _userInfo = nullptr;
    bool _reporting = false;
};

}  // namespace landrix
