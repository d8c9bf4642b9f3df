/*
 * Wires the analytics hub and its three drivers to SDK doubles that record their calls, so a test
 * can read back what each service was sent. StartProfiles connects the objects through Construct,
 * StartDrivers loads the cloud initializer and the drivers, and the hub is started last because
 * its start already sends events; StartAll does all three. A test that must change state in
 * between calls the steps itself. Focus changes come in through the facade double, and Records,
 * CloudEvents and AttributionEvents turn the recordings into lists to compare.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/Analytics/AnalyticsProfile.h"
#include "core/Core/Analytics/AnalyticsService.h"
#include "core/Core/Analytics/Drivers/AttributionDriver.h"
#include "core/Core/Analytics/Drivers/CloudAnalyticsDriver.h"
#include "core/Core/Analytics/Drivers/QuenbylyticDriver.h"
#include "core/Core/App/Facade/IMonoFacade.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/CloudSdk/CloudSdkInitializer.h"
#include "engine/reactive/Subject.h"
#include "support/RecordingSdks.h"
#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix::testing {

// A focus, pause and quit stream the test raises by hand, with the facade's suppression counts.
class ManualMonoFacade final : public IMonoFacade {
public:
    Observable<MonoEventType> OnEventFired() const override { return _events.AsObservable(); }
    // Disables nest: a type disabled twice stays silent until it has been enabled twice.
    void DisableEvent(MonoEventType type) override { ++_suppressed[static_cast<int>(type)]; }
    void DisableEvents(const std::vector<MonoEventType>& events) override {
        for (auto type : events) DisableEvent(type);
    }
    void EnableEvent(MonoEventType type) override {
        int& count = _suppressed[static_cast<int>(type)];
        // An enable without a matching disable is ignored, so the count never goes below zero and
        // the next single disable still suppresses the type.
        if (count > 0) --count;
    }
    void EnableEvents(const std::vector<MonoEventType>& events) override {
        for (auto type : events) EnableEvent(type);
    }
    void Fire(MonoEventType type) {
        // A suppressed event is dropped, not queued, so enabling its type later does not replay
        // it.
        if (_suppressed[static_cast<int>(type)] == 0) _events.OnNext(type);
    }

private:
    Subject<MonoEventType> _events;
    // Indexed by the enum's numeric value, so a type passed to this class must lie between 0 and
    // 4.
    int _suppressed[5] = {};
};

// The hub with its three drivers over recording SDKs, on profiles in a temporary data directory.
class AnalyticsFixture : public ProfileFixture {
protected:
    static constexpr const char* PlayerId = "player-7";

    // Loads the profiles, then sets the consent answer and the player's backend id; `playedBefore`
    // is the played time the profile held.
    void StartProfiles(GdprState consent = GdprState::Applied, std::int64_t playedBefore = 0) {
        // The load comes before the assignments below, so what it reads cannot replace the values
        // the test asked for.
        Load(profiles, {&common, &analyticsProfile}, common);
        common.Gdpr.SetValue(consent);
        common.ServerUserId = PlayerId;
        common.PlayedTimeMilliseconds = playedBefore;
        played.Construct(common, profiles);
        userInfo.Construct(&common);
        // The user info is loaded here, ahead of the drivers and the cloud initializer that are
        // constructed on it.
        Start(userInfo);
        own.Construct(analyticsConfig, userInfo, played, &events, &common);
        // A fixed clock keeps the own driver's notion of now independent of the day the test runs.
        own.SetClock([] { return DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc); });
        attribution.Construct(analyticsConfig, userInfo, played, attributionSdk, &common);
        attribution.SetEnvironment(BuildEnvironment::Development);
        cloudSdkInitializer.Construct(userInfo, cloudSdk, &common);
        cloud.Construct(cloudSdkInitializer, &analyticsConfig, played, &common);
        hub.Construct(common, played, {&own, &attribution, &cloud}, analyticsConfig, analyticsProfile,
                      facade);
    }
    void StartDrivers() {
        // The initializer goes first because the cloud driver is constructed on it and Start does
        // not wait for other services; the order of these calls does the waiting.
        Start(cloudSdkInitializer);
        Start(own);
        Start(attribution);
        Start(cloud);
    }
    void StartAll(GdprState consent = GdprState::Applied) {
        StartProfiles(consent);
        StartDrivers();
        Start(hub);
    }
    // Loads the service without waiting for others; its load must end within a few frames.
    void Start(Service& service) {
        service.CollectDependencies({});
        auto load = service.Load();
        // A load that is complete at once runs no frame; one that still hangs after ten frames
        // fails below.
        for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame) loop.Frame();
        // A failed ASSERT returns from Start alone, so the calling test carries on after it.
        ASSERT_TRUE(load.IsCompleted()) << service.LogTag();
    }

    // The own backend's records, parsed.
    std::vector<nlohmann::ordered_json> Records() const {
        std::vector<nlohmann::ordered_json> records;
        for (const auto& text : events.Sent) {
            // The ordered type keeps the keys as they were sent, which lets tests compare dumped
            // text. A text with several records fails the size check but still yields its first;
            // an empty array makes at(0) throw.
            const auto array = nlohmann::ordered_json::parse(text);
            EXPECT_EQ(array.size(), 1u) << text;
            records.push_back(array.at(0));
        }
        return records;
    }
    std::vector<std::string> RecordNames() const {
        std::vector<std::string> names;
        for (const auto& record : Records()) names.push_back(record.at("event_name"));
        return names;
    }
    // The cloud SDK's calls that are events.
    std::vector<std::string> CloudEvents() const {
        std::vector<std::string> found;
        for (const auto& call : cloudSdk.Calls)
            if (call.starts_with("event ")) found.push_back(call);
        return found;
    }
    std::vector<std::string> AttributionEvents() const {
        std::vector<std::string> found;
        // Revenue is a separate call on this SDK, so both prefixes count as events here.
        for (const auto& call : attributionSdk.Calls)
            if (call.starts_with("event ") || call.starts_with("revenue ")) found.push_back(call);
        return found;
    }

    // Members are destroyed in reverse order, so the hub and the drivers go before the profiles,
    // config and SDK doubles they were constructed with. Keep that order when adding one.
    CommonProfile common;
    AnalyticsProfile analyticsProfile;
    ProfileService profiles;
    PlayedTimeProvider played;
    AnalyticsConfig analyticsConfig;
    ManualMonoFacade facade;
    UserInfo userInfo;
    RecordingEventUploader events;
    RecordingAttributionSdk attributionSdk;
    RecordingCloudSdk cloudSdk;
    CloudSdkInitializer cloudSdkInitializer;
    QuenbylyticDriver own;
    AttributionDriver attribution;
    CloudAnalyticsDriver cloud;
    AnalyticsService hub;
};

}  // namespace landrix::testing
