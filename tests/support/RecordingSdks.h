#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/Core/Server/IAnalyticsEventUploader.h"
#include "engine/reactive/Subject.h"
#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/ICloudSdk.h"
#include "engine/sdk/ISupportChatSdk.h"

// Fakes of the vendor SDKs that keep each call as one line of text, in call order.
namespace landrix::testing {

// Writes the pairs in the container's own order, as "{a: 1, b: 2}", and "{}" when there are none.
// The text holds just the opening brace before the first pair, so a size above 1 means a separator
// is due.
inline std::string TextList(const SdkTextParams& values) {
    std::string text = "{";
    for (const auto& [name, value] : values) text += (text.size() > 1 ? ", " : "") + name + ": " + value;
    return text + "}";
}

class RecordingAttributionSdk final : public IAttributionSdk {
public:
    void SetIsDebug(bool isDebug) override {
        Calls.push_back(std::string("debug ") + (isDebug ? "on" : "off"));
    }
    void SetCustomerUserId(const std::string& userId) override { Calls.push_back("user " + userId); }
    void InitSdk(const std::string& devKey, const std::string& appId) override {
        Calls.push_back("init " + devKey + " " + appId);
    }
    void StartSdk() override { Calls.push_back("start"); }
    void SendEvent(const std::string& name, const SdkTextParams& values) override {
        Calls.push_back("event " + name + " " + TextList(values));
    }
    void LogAdRevenue(const AttributionAdRevenue& revenue) override {
        // "%g" keeps at most six significant digits and drops trailing zeros, so 0.0123456789 is
        // recorded as 0.0123457 and 1.50 as 1.5. Its longest result is well within 32 characters.
        char amount[32];
        std::snprintf(amount, sizeof amount, "%g", revenue.Revenue);
        Calls.push_back("revenue " + revenue.MonetizationNetwork + " " + revenue.MediationNetwork + " " +
                        revenue.Currency + " " + amount + " " + TextList(revenue.AdditionalParameters));
    }
    // A fixed answer that adds no line to Calls.
    std::string GetAttributionId() override { return "attribution-id"; }

    std::vector<std::string> Calls;
};

class RecordingCloudSdk final : public ICloudSdk {
public:
    // The answer of the dependency check; the coroutine reads it when its body runs, so set it
    // before that.
    CloudDependencyStatus Status = CloudDependencyStatus::Available;

    Task<CloudDependencyStatus> CheckAndFixDependencies() override { co_return Status; }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Calls.push_back(std::string("collection ") + (enabled ? "on" : "off"));
    }
    void SetAnalyticsUserId(const std::string& userId) override {
        Calls.push_back("analytics user " + userId);
    }
    void LogEvent(const std::string& name, const std::vector<CloudEventParam>& parameters) override {
        std::string text = "event " + name + " {";
        bool first = true;
        for (const auto& [key, value] : parameters) {
            text += (first ? "" : ", ") + key + ": ";
            first = false;
            // The trailing "d" keeps the types apart: the number 3 is written as 3d, the string
            // "3" as 3. Without it an event sent with the wrong parameter type would record the
            // same line.
            if (const auto* number = std::get_if<double>(&value)) {
                char written[32];
                std::snprintf(written, sizeof written, "%g", *number);
                text += std::string(written) + "d";
            } else {
                text += std::get<std::string>(value);
            }
        }
        Calls.push_back(text + "}");
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        Calls.push_back("property " + name + " " + value);
    }
    void SetCrashUserId(const std::string& userId) override { Calls.push_back("crash user " + userId); }
    void LogCrashException(const std::string& message) override { Calls.push_back("crash " + message); }
    // Subscribers are attached to the public subject, so a token the test pushes into Tokens
    // reaches them; MessageReceived works the same way over Messages.
    Observable<std::string> TokenReceived() const override { return Tokens.AsObservable(); }
    Observable<std::map<std::string, std::string>> MessageReceived() const override {
        return Messages.AsObservable();
    }
    void SetMessagingAutoInitEnabled(bool enabled) override {
        Calls.push_back(std::string("messaging auto init ") + (enabled ? "on" : "off"));
    }

    Subject<std::string> Tokens;
    Subject<std::map<std::string, std::string>> Messages;
    std::vector<std::string> Calls;
};

class RecordingSupportChatSdk final : public ISupportChatSdk {
public:
    void Install(const std::string& appId, const std::string& domain,
                 const SupportChatOptions& options) override {
        std::string text = "install " + appId + " " + domain + " {";
        bool first = true;
        for (const auto& [key, value] : options) {
            text += (first ? "" : ", ") + key + ": ";
            first = false;
            // Flags become the words true and false, so a string option "true" gives the same text
            // as the flag.
            if (const auto* flag = std::get_if<bool>(&value)) {
                text += *flag ? "true" : "false";
            } else {
                text += std::get<std::string>(value);
            }
        }
        Calls.push_back(text + "}");
    }
    void SetEventsListener(SupportChatEventsListener listener) override {
        // Kept so that the test can raise chat events itself; a second call replaces the listener
        // of the first.
        Listener = std::move(listener);
        Calls.push_back("listener");
    }
    void Login(const std::map<std::string, std::string>& userData) override {
        // Only the user id is recorded. Data without a "userId" entry makes at() throw
        // std::out_of_range, and no line is added.
        Calls.push_back("login " + userData.at("userId"));
    }
    void ShowConversation() override {
        // Thrown before the line is added, so a failed show leaves no trace in Calls.
        if (ThrowOnShow) throw std::runtime_error("conversation unavailable");
        Calls.push_back("show");
    }
    void RegisterPushToken(const std::string& token) override { Calls.push_back("push token " + token); }
    std::string_view PushOrigin() const override { return "chat-origin"; }

    SupportChatEventsListener Listener;
    bool ThrowOnShow = false;
    std::vector<std::string> Calls;
};

// The backend client's event upload: keeps each text it is given.
class RecordingEventUploader final : public IAnalyticsEventUploader {
public:
    void LogEvent(const std::string& eventData) override { Sent.push_back(eventData); }
    std::vector<std::string> Sent;
};

}  // namespace landrix::testing
