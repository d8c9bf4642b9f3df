/*
 * Builds the device profile as JSON and uploads it, retrying the POST with pauses and the PUT just
 * after a token refresh. The Prepare methods park a body in _pendingBody, and the next send of
 * either kind takes it out; with nothing parked, the send builds its own. The bearer header is not
 * set on construction, so SetHeader has to run before the first send. An accepted upload of either
 * kind records the profile version as sent.
 */
#include "core/Core/Server/PermanentAndVolatileStrategy.h"

#include "core/Core/Server/ICrashReporter.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

PermanentAndVolatileStrategy::PermanentAndVolatileStrategy(const StrategyContext& context)
    : BaseStrategy(context), _client(*context.Transport, StepBase(ServerAddressType::Profile, true)) {
    _client.SetDefaultHeader("Accept", CONTENT_TYPE_JSON);
}

void PermanentAndVolatileStrategy::SetHeader() { _client.SetDefaultHeader("Authorization", BearerValue()); }

// There is one slot for both kinds of body, so a later Prepare call replaces what an earlier one
// parked.
void PermanentAndVolatileStrategy::PreparePermanentProfile() {
    nlohmann::ordered_json body = GetVolatileProfile();
    body["info"] = GetPermanentProfile();
    _pendingBody = std::move(body);
}

void PermanentAndVolatileStrategy::PrepareVolatileProfile() { _pendingBody = GetVolatileProfile(); }

nlohmann::ordered_json PermanentAndVolatileStrategy::GetVolatileProfile() const {
    const ClientDeviceInfo& device = *Context().Device;
    const std::string os = GetDeviceOsVersion();
    return {{"payer_type", "NON_PAYER"}, {"payer_status", "NON_PAYER"}, {"game_language", "en"}, {"level", 1},
            {"version_code", device.AppVersion}, {"os_version", os}, {"app_version", std::to_string(device.VersionCode)}};
}

nlohmann::ordered_json PermanentAndVolatileStrategy::GetPermanentProfile() {
    const ClientDeviceInfo& device = *Context().Device;
    const auto [brand, model] = GetDeviceInfo();
    return {{"idfa", "Not implemented"},
            {"idfv", "Not implemented"},
            {"advertising_id", "Not implemented"},
            {"attribution_device_id", "Not implemented"},
            {"device_id", device.DeviceId},
            {"platform", std::string(RuntimePlatformName(device.Platform))},
            {"os_version", GetDeviceOsVersion()},
            {"device_brand", brand},
            {"device_model", model},
            {"version_name", device.AppVersion},
            {"app_id", device.AppId},
            {"app_name", device.ProductName},
            {"game_language", "en"},
            {"device_language", device.SystemLanguage}};
}

// Without a "(" find gives npos and substr returns the whole text. "Android OS 13 (TP1A)" becomes
// "Android OS 13 " with its blank.
std::string PermanentAndVolatileStrategy::GetDeviceOsVersion() const {
    const std::string& description = Context().Device->OperatingSystem;
    return description.substr(0, description.find('('));
}

// Splits the model text at blanks and takes the first two parts as brand and model, so "Google
// Pixel" gives "Google" and "Pixel".
std::pair<std::string, std::string> PermanentAndVolatileStrategy::GetDeviceInfo() {
    const std::string& model = Context().Device->DeviceModel;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes size() so that a trailing blank still yields an empty last part: "Pixel "
    // restarts at 6, where substr is valid and returns "". An empty model gives one empty part.
    while (start <= model.size()) {
        const std::size_t blank = model.find(' ', start);
        parts.push_back(model.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    if (parts.size() >= 2) return {parts[0], parts[1]};
    // One word cannot be split, so it is reported and then used for both fields, which keeps the
    // upload going.
    Report("PermanentAndVolatileStrategy Can't get proper device info from string: " + model);
    return {model, model};
}

// The crash reporter is optional; without one the message goes to the log.
void PermanentAndVolatileStrategy::Report(const std::string& message) {
    if (Context().CrashReporter) {
        Context().CrashReporter->RecordException(message);
    } else {
        Log::Error(message);
    }
}

void PermanentAndVolatileStrategy::ReportRequestError(const std::exception& error) {
    // Written through JSON so that quotes and line breaks in the error text are escaped.
    const nlohmann::json written = {{"Message", error.what()}};
    Report("PermanentAndVolatileStrategy Got error when making request. Exception: " + written.dump());
}

Task<> PermanentAndVolatileStrategy::SendPermanentProfile() {
    if (Profile().IsPermanentSent) co_return;
    nlohmann::ordered_json body;
    // Moving out of the optional leaves it engaged, so the reset is what really empties the slot;
    // otherwise a later send would take a moved-from body.
    if (_pendingBody) {
        body = std::move(*_pendingBody);
        _pendingBody.reset();
    } else {
        body = GetVolatileProfile();
        body["info"] = GetPermanentProfile();
    }
    std::string content = body.dump();
    // Counts over the whole upload and is not reset between attempts, so refreshes stay limited
    // even when other errors come in between.
    int unauthorizedRepeats = 0;
    // The flag is checked again on each pass because another upload may have been accepted during
    // a wait.
    for (int attempt = 1; !Profile().IsPermanentSent && attempt <= MaxPermanentAttempts; ++attempt) {
        try {
            // Copied before the wait: a refresh that ends meanwhile changes the profile, and
            // TryProcessingResponseCode has to be given the token that was current when this
            // request started.
            std::optional<std::string> sentToken = Profile().AccessToken;
            const HttpResponse response = co_await _client.Send("POST", UserPath(), content, JSON_BODY);
            if (response.IsSuccess()) {
                Profile().IsPermanentSent = true;
                // The POST body carries the volatile part as well, so its acceptance also counts
                // as a volatile upload.
                Profile().VolatileSendVersion = Profile().Version;
                co_return;
            }
            if (unauthorizedRepeats < MaxUnauthorizedRepeats &&
                co_await TryProcessingResponseCode(response.Status, std::move(sentToken))) {
                ++unauthorizedRepeats;
                // The refresh renewed this step's header; the body is built afresh, as a new upload would.
                body = GetVolatileProfile();
                body["info"] = GetPermanentProfile();
                content = body.dump();
                // Skips the pause, but the loop still advances, so a repeat after a refresh uses
                // up one of the ten attempts.
                continue;
            }
        } catch (const OperationCanceled&) {
            // Passed on ahead of the general handler, so a cancellation ends the upload instead of
            // being reported and retried.
            throw;
        } catch (const std::exception& error) {
            ReportRequestError(error);
        }
        // No pause follows the last attempt: ten plain refusals take nine pauses of one second.
        if (attempt < MaxPermanentAttempts) co_await Delay(SecondsBetweenAttempts);
    }
}

Task<> PermanentAndVolatileStrategy::SendVolatileProfile() {
    nlohmann::ordered_json body = GetVolatileProfile();
    if (_pendingBody) {
        body = std::move(*_pendingBody);
        _pendingBody.reset();
    }
    // Serialized once, so a repeat after a refresh sends the same text; the POST rebuilds its body
    // instead.
    const std::string content = body.dump();
    try {
        for (int repeats = 0;; ++repeats) {
            std::optional<std::string> sentToken = Profile().AccessToken;
            const HttpResponse response = co_await _client.Send("PUT", UserPath(), content, JSON_BODY);
            if (response.IsSuccess()) {
                Profile().VolatileSendVersion = Profile().Version;
                co_return;
            }
            // Tested before the response is processed, so no refresh is requested once the repeats
            // are used up. The loop sends at most MaxUnauthorizedRepeats + 1 requests.
            if (repeats == MaxUnauthorizedRepeats) co_return;
            const bool repeat = co_await TryProcessingResponseCode(response.Status, std::move(sentToken));
            // VolatileSendVersion stays as it was after a refusal, so the profile still counts as
            // changed.
            if (!repeat) co_return;
        }
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        ReportRequestError(error);
    }
}

}  // namespace landrix
