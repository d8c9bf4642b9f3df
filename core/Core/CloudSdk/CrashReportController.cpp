/*
 * Sends exception messages to the SDK's crash reports once the SDK is ready and consent is
 * applied. InitializeAsync sets the user id, opens the gate and subscribes to unobserved task
 * errors; these pass through RecordUnobserved into RecordException, which scrubs each message
 * before it leaves.
 */
#include "core/Core/CloudSdk/CrashReportController.h"

#include <regex>
#include <stdexcept>

#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/CloudSdk/CloudSdkInitializer.h"
#include "engine/async/UnobservedTaskExceptions.h"
#include "engine/sdk/ICloudSdk.h"

namespace landrix {

void CrashReportController::Construct(CloudSdkInitializer& cloudSdk, UserInfo& userInfo) {
    _cloudSdk = &cloudSdk;
    _userInfo = &userInfo;
}

void CrashReportController::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    // InitializeAsync reads the user's id and the SDK service's state directly, without waiting,
    // so both services have to come first.
    requirements.push_back(RequireServiceAttribute::Of<UserInfo>());
    requirements.push_back(RequireServiceAttribute::Of<CloudSdkInitializer>());
}

Task<> CrashReportController::InitializeAsync() {
    // This is no coroutine, so the exception reaches the caller directly and not through the
    // returned task.
    if (_cloudSdk->State() != ServiceState::Ready)
        throw std::runtime_error(
            "CrashReport - can't start because CloudSdk isn't available. CloudSdkInitializer.State: " +
            std::string(ServiceStateExt::Name(_cloudSdk->State())));
    if (!_cloudSdk->ConsentApplied()) {
        CORE_LOG("Consent is not applied: no crash reports are sent");
        return Tasks::CompletedTask();
    }
    _cloudSdk->Sdk().SetCrashUserId(_userInfo->Id());
    // Opened before the subscription, so that the first error delivered is not dropped.
    _reporting = true;
    AddDisposer(UnobservedTaskExceptions::Subscribe(
        [this](const std::exception_ptr& error) { RecordUnobserved(error); }));
    return Tasks::CompletedTask();
}

void CrashReportController::RecordException(const std::string& message) {
    // Messages that arrive before initialization, or without consent, are dropped and not queued.
    if (_reporting) _cloudSdk->Sdk().LogCrashException(Scrub(message));
}

void CrashReportController::RecordUnobserved(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the message is reached through an exception_ptr; the pointer must not
        // be null.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        RecordException(exception.what());
    } catch (...) {
        RecordException("unknown exception");
    }
}

std::string CrashReportController::Scrub(const std::string& message) {
    // The patterns are static because compiling a regex is costly; each is built once, on the
    // first call.
    static const std::regex header(R"((authorization|cookie|set-cookie|x-[a-z-]*token)\s*[:=]\s*[^\r\n,;]*)",
                                   std::regex::icase);
    static const std::regex bearer(R"(bearer\s+[A-Za-z0-9._~+/=-]+)", std::regex::icase);
    static const std::regex tokenField(
        R"RE(("?[A-Za-z_]*(token|secret|password|authorization)[A-Za-z_]*"?\s*[:=]\s*)("[^"]*"|[^\s,;}]+))RE",
        std::regex::icase);
    static const std::regex body(R"RE(((request|reply|response)?\s*body\s*[:=]\s*).*)RE", std::regex::icase);
    // Each pass works on the result of the one before. "Authorization: Bearer abc" becomes
    // "Authorization: [removed]" in the first pass, while {"access_token":"abc"} is left for the
    // field pass, which gives {"access_token":[removed]}.
    std::string text = std::regex_replace(message, header, "$1: [removed]");
    text = std::regex_replace(text, bearer, "Bearer [removed]");
    text = std::regex_replace(text, tokenField, "$1[removed]");
    return std::regex_replace(text, body, "$1[removed]");
}

}  // namespace landrix
