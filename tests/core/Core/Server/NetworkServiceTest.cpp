/*
 * Checks the loop that measures whether the network can be reached. After a delay it probes the
 * configured address again and again: any HTTP answer or a timeout counts as reachable, while a
 * connection error is checked once more before the state turns to unreachable. A forced switch-off
 * or an offline system gives unreachable without a request. The tests change the configuration,
 * the switch or the fake system during the run and turn frames until the published state changes.
 */
#include <gtest/gtest.h>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/Network/NetworkService.h"
#include "support/BackendLoop.h"

namespace landrix {
namespace {

using State = NetworkService::NetworkState;

struct FakeOsReachability final : IOsReachability {
    bool online = true;
    bool IsInternetReachable() const override { return online; }
};

class NetworkServiceTest : public ::testing::Test {
protected:
    NetworkServiceTest() {
        config.CheckNetworkAddress = env.backend.BaseAddress() + "status";
        network.Construct(config, env.transport, &os);
        // Load runs as long as the service does, so it is started and not waited for; Dispose in
        // the destructor ends it while the configuration and the transport still exist.
        network.Load().Forget();
    }
    ~NetworkServiceTest() override { network.Dispose(); }

    // Runs frames until the state differs from `from`, at most `seconds` of loop time.
    State RunUntilChange(State from, double seconds) {
        // Loop time is counted at 60 frames a second, so 3.0 allows 180 frames. If the limit is
        // reached the unchanged state is returned, which lets a test also assert that nothing
        // changed.
        const int frames = static_cast<int>(seconds * 60.0);
        auto changed = [&] { return network.Reachability().Value() != from; };
        for (int i = 0; i < frames && !changed(); ++i) env.FrameSettled();
        return network.Reachability().Value();
    }
    double Now() const { return env.frames.loop.RealtimeSinceStartup(); }

    testing::BackendLoop env{0.3};
    CommonConfig config;
    FakeOsReachability os;
    NetworkService network;
};

TEST_F(NetworkServiceTest, TheFirstMeasurementComesAfterTheDelayAndAnyHttpAnswerIsReachable) {
    env.backend.Script("status", {500, "down"});
    // These 480 frames make 8 seconds, one short of the first measurement at about 9.
    for (int i = 0; i < 60 * 8; ++i) env.FrameSettled();
    EXPECT_EQ(network.Reachability().Value(), State::NotChecked);
    EXPECT_EQ(RunUntilChange(State::NotChecked, 3.0), State::Reachable);
    EXPECT_NEAR(Now(), 9.0, 0.5);
    EXPECT_EQ(env.backend.RequestCount("status"), 1);

    // A hung probe times out, is released and still counts as reachable.
    env.backend.Script("status", backend::ScriptedReply::Hanging());
    // Expecting the state it started from means that it held for the whole 11 seconds, despite the
    // probe that timed out.
    EXPECT_EQ(RunUntilChange(State::Reachable, 11.0), State::Reachable);
    EXPECT_EQ(env.transport.PendingCount(), 0u);
}

TEST_F(NetworkServiceTest, ConnectionErrorsTwiceAreUnreachableAndTheNextAnswerBringsItBack) {
    const std::string address = config.CheckNetworkAddress;
    // The address is changed after Construct and still takes effect, since the service reads it
    // from the configuration when it probes.
    config.CheckNetworkAddress = "http://127.0.0.1:1/status";
    ASSERT_EQ(RunUntilChange(State::NotChecked, 15.0), State::NotReachable);
    EXPECT_NEAR(Now(), 12.0, 1.0);  // the first probe at 9 s, the recheck 3 s later

    config.CheckNetworkAddress = address;
    EXPECT_EQ(RunUntilChange(State::NotReachable, 11.0), State::Reachable);

    // A malformed address counts as a connection error and the loop goes on.
    config.CheckNetworkAddress = "not an address";
    EXPECT_EQ(RunUntilChange(State::Reachable, 15.0), State::NotReachable);
    config.CheckNetworkAddress = address;
    EXPECT_EQ(RunUntilChange(State::NotReachable, 11.0), State::Reachable);
}

TEST_F(NetworkServiceTest, ForcedOffOrAnOfflineSystemIsUnreachableWithoutAProbe) {
    ASSERT_EQ(RunUntilChange(State::NotChecked, 10.0), State::Reachable);
    // The count is taken after the first successful probe, as the base for the comparison at the
    // end.
    const int probes = env.backend.RequestCount("status");
    network.ForceDisabled = true;
    EXPECT_EQ(RunUntilChange(State::Reachable, 11.0), State::NotReachable);
    network.ForceDisabled = false;
    EXPECT_EQ(RunUntilChange(State::NotReachable, 11.0), State::Reachable);
    os.online = false;
    EXPECT_EQ(RunUntilChange(State::Reachable, 11.0), State::NotReachable);
    // The one extra request belongs to the recovery after ForceDisabled was cleared. Neither the
    // forced state nor the offline system sent any.
    EXPECT_EQ(env.backend.RequestCount("status"), probes + 1);
}

}  // namespace
}  // namespace landrix
