/*
 * Checks how services find their requirements, wait for them, start, fail and stop, and in what
 * order a whole set is loaded. A test first gives each service the full list, so that it can
 * collect its dependencies, and then loads the services directly or through the load order
 * helpers. Before a set is sorted or loaded through those helpers, its dependency cycles are
 * broken. Time moves only when the manual loop runs a frame, so the states between two frames can
 * be checked exactly.
 */
#include "core/Core/App/Services/Service.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Core/App/Services/ServiceLoadOrder.h"
#include "engine/async/Waits.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// A service named at run time, requiring others by name; it records the states it passed through.
class StubService : public Service {
public:
    // With initFrames at 0 the service finishes inside Load. A positive value keeps it in
    // Initializing for that many frames.
    StubService(std::string name, std::vector<std::string> needs, int initFrames = 0, bool fails = false)
        : _name(std::move(name)), _requires(std::move(needs)), _initFrames(initFrames), _fails(fails) {}

    std::string LogTag() const override { return _name; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& out) const override {
        for (const auto& name : _requires) {
            // Matches by the tag given at run time, since all stubs share one class. The lambda
            // copies the name because it outlives the loop.
            out.push_back({name, [name](const Service& s) { return s.LogTag() == name; }, true});
        }
    }
    std::vector<ServiceState> seen;
    void Record() { seen.push_back(State()); }
    using Service::AddDisposer;
    using Service::LogError;

protected:
    Task<> InitializeAsync() override {
        Record();
        // Skipping the wait for 0 keeps the start synchronous, which the tests rely on when they
        // expect Ready straight after Load.
        if (_initFrames > 0) co_await DelayFrame(_initFrames);
        // Thrown after the wait, so a service can be seen initializing before it fails.
        if (_fails) throw std::runtime_error(_name + " could not start");
    }

private:
    std::string _name;
    std::vector<std::string> _requires;
    int _initFrames;
    bool _fails;
};

// Not a Service itself, so a requirement on it can only be met by looking at what else a service's
// class derives from.
struct Analytics {
    virtual ~Analytics() = default;
};
class SystemViewStub : public Service {};
class DriverBase : public Service {
public:
    void DeclareRequirements(std::vector<RequireServiceAttribute>& out) const override {
        // Keeps the requirements declared further up, so a driver derived from this class inherits
        // the whole set without declaring anything.
        Service::DeclareRequirements(out);
        out.push_back(RequireServiceAttribute::Of<SystemViewStub>());
    }
};
class FirstDriver : public DriverBase, public Analytics {};
class SecondDriver : public DriverBase, public Analytics {};
class Hub : public Service {
public:
    void DeclareRequirements(std::vector<RequireServiceAttribute>& out) const override {
        out.push_back(RequireServiceAttribute::Of<Analytics>());
    }
};

class ServiceTest : public ::testing::Test {
protected:
    testing::ManualLoop loop;
    LogCapture log;

    // The result holds plain pointers, so the owning vector has to outlive it.
    static std::vector<Service*> All(const std::vector<std::unique_ptr<Service>>& owned) {
        std::vector<Service*> out;
        for (const auto& s : owned) out.push_back(s.get());
        return out;
    }
};

TEST_F(ServiceTest, AServiceWithoutRequirementsInitializesAtOnceAndEndsReady) {
    StubService service("Lonely", {});
    EXPECT_EQ(service.State(), ServiceState::Disabled);
    service.CollectDependencies({&service});
    // Collecting is what moves a service out of Disabled, before Load is called.
    EXPECT_EQ(service.State(), ServiceState::WaitingForDependencies);
    auto load = service.Load();
    // The state is recorded from within InitializeAsync, which shows that Initializing was already
    // set when the service's own code ran.
    EXPECT_EQ(service.seen, (std::vector<ServiceState>{ServiceState::Initializing}));
    EXPECT_EQ(service.State(), ServiceState::Ready);
    EXPECT_TRUE(service.LoadAwaiter().IsCompleted());
    EXPECT_TRUE(service.StartAwaiter().IsCompleted());
}

TEST_F(ServiceTest, AnInterfaceRequirementIsMetByEveryImplementerAndBaseRequirementsAreInherited) {
    SystemViewStub view;
    FirstDriver first;
    SecondDriver second;
    Hub hub;
    std::vector<Service*> all{&view, &first, &second, &hub};
    for (Service* s : all) s->CollectDependencies(all);
    // The requirement names one type but collects both implementers, in the order of the list
    // passed in.
    EXPECT_EQ(hub.Dependencies(), (std::vector<Service*>{&first, &second}));
    EXPECT_EQ(first.Dependencies(), (std::vector<Service*>{&view}));
    EXPECT_EQ(second.Dependencies(), (std::vector<Service*>{&view}));
}

TEST_F(ServiceTest, ADependentOfAFailedServiceStillStartsAndTheFailureIsLogged) {
    // Fails only after one frame, so the dependent can be seen waiting first.
    StubService broken("Broken", {}, 1, true);
    StubService dependent("Dependent", {"Broken"});
    std::vector<Service*> all{&broken, &dependent};
    for (Service* s : all) s->CollectDependencies(all);
    auto a = broken.Load();
    auto b = dependent.Load();
    EXPECT_EQ(dependent.State(), ServiceState::WaitingForDependencies);
    loop.Frame();
    EXPECT_EQ(broken.State(), ServiceState::Failed);
    EXPECT_EQ(dependent.State(), ServiceState::Ready);
    // The awaiter reports that loading has ended, not that it went well: it gives true for a
    // failed service too, and that is what lets the dependent start.
    EXPECT_TRUE(broken.LoadAwaiter().GetResult());
    EXPECT_TRUE(log.Contains(LogType::Exception, "Broken could not start"));
    // The exception ends in the log and in the Failed state. The task returned by Load completes
    // normally, so a caller has to look at the state to notice a failure.
    EXPECT_TRUE(a.IsCompleted() && !a.IsFaulted());
}

TEST_F(ServiceTest, ADependentDestroyedBeforeTheServiceItWaitsForIsNotTouchedWhenThatOneGoes) {
    // A thousand frames keep this load pending for the whole test, in which a single frame runs.
    auto slow = std::make_unique<StubService>("Slow", std::vector<std::string>{}, 1000);
    auto waiting = std::make_unique<StubService>("Waiting", std::vector<std::string>{"Slow"});
    std::vector<Service*> all{slow.get(), waiting.get()};
    for (Service* s : all) s->CollectDependencies(all);
    auto slowLoad = slow->Load();
    auto waitingLoad = waiting->Load();
    loop.Frame();
    ASSERT_EQ(waiting->State(), ServiceState::WaitingForDependencies);

    // Owners destroy in reverse order of making: the dependent first, its wait still pending.
    waiting.reset();
    slow.reset();
    // Its load ends then without writing to the freed service (the sanitizer build catches a touch).
    EXPECT_TRUE(waitingLoad.IsCompleted());
    EXPECT_FALSE(waitingLoad.IsFaulted());
}

TEST_F(ServiceTest, AMissingRequirementLogsOneErrorLineAndLoadingGoesOn) {
    StubService service("Needy", {"Nowhere"});
    service.CollectDependencies({&service});
    // Stops the test on a wrong count, because the next check reads the first entry.
    ASSERT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_EQ(log.Entries()[0].Message,
              "[" + std::to_string(Time::FrameCount()) +
                  "][ERROR][Needy]: Trying to add Nowhere as dependency but it isn't exist in SceneContext");
    auto load = service.Load();
    // The requirement that was not found is left out of the wait, so the service is ready at once
    // instead of waiting for ever.
    EXPECT_EQ(service.State(), ServiceState::Ready);
}

TEST_F(ServiceTest, LogLinesTakeTheOtherThreadFormBeforeCollectionAndOffTheMainThread) {
    StubService service("Tagged", {});
    service.LogError("early");
    service.CollectDependencies({&service});
    loop.Frames(3);
    service.LogError("main");
    // The worker is joined before the log is read, so its line is complete and comes last.
    std::thread worker([&] { service.LogError("worker"); });
    worker.join();
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].Message, "[ERROR][Tagged]: early");
    EXPECT_EQ(log.Entries()[1].Message, "[3][ERROR][Tagged]: main");
    EXPECT_EQ(log.Entries()[2].Message, "[ERROR][Tagged]: worker");
}

TEST_F(ServiceTest, TerminateReturnsToDisabledAndLoadAwaiterAfterTheEndCompletesAtOnce) {
    StubService service("Once", {});
    service.CollectDependencies({&service});
    auto load = service.Load();
    EXPECT_TRUE(service.LoadAwaiter().IsCompleted());
    int disposed = 0;
    // The subscription's action must run when the service is disposed, and the counter shows that
    // it ran exactly once.
    service.AddDisposer(Subscription([&] { ++disposed; }));
    service.Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(service.State(), ServiceState::Disabled);
    // A second Dispose has to be accepted and leave the state as it is.
    service.Dispose();
    EXPECT_EQ(service.State(), ServiceState::Disabled);
}

// The bound services of the application in binding order, with their declared requirements.
const std::vector<std::pair<std::string, std::vector<std::string>>>& ApplicationServices() {
    // The order of the rows matters as much as their content: it decides between services that
    // could load at the same point, so moving a row can change the order expected below.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
        {"ServerService", {"ConfigService", "ProfileService", "NoInternetService", "Gdpr"}},
        {"SystemView", {}},
        {"UserInfo", {"ServerService", "ProfileService"}},
        {"ConfigService", {"SystemView"}},
        {"AnalyticsService", {"ServerService", "ProfileService", "ConfigService"}},
        {"StaticLogoHider", {"SystemView"}},
        {"ProfileService", {"ConfigService", "SystemView"}},
        {"ProfileSaverService", {"ProfileService"}},
        {"UserConsent", {"Gdpr", "StaticLogoHider", "ProfileService"}},
        {"AudioService", {"ConfigService"}},
        {"NetworkService", {"SystemView"}},
        {"FullscreenSpinner", {"SystemView"}},
        {"Wallet", {"ConfigService", "ProfileService", "ServerService"}},
        {"TableLocalizer", {"ConfigService"}},
        {"ExitService", {}},
        {"Gdpr", {"ProfileService", "StaticLogoHider"}},
        {"UpdateMe", {"Gdpr", "ServerService"}},
        {"NoInternetService", {"FullscreenSpinner", "NetworkService"}},
        {"QuenbylyticDriver", {"ServerService", "ProfileService", "ConfigService", "SystemView", "Gdpr"}},
        {"AttributionDriver", {"ServerService", "ProfileService", "ConfigService", "SystemView", "Gdpr"}},
        {"CloudSdkInitializer", {"SystemView"}},
        {"CrashReportController", {"UserInfo", "CloudSdkInitializer"}},
        {"CloudAnalyticsDriver", {"CloudSdkInitializer", "ConfigService", "ServerService", "SystemView", "Gdpr"}},
        {"VibrationService", {}},
        {"SupportChatService", {"UserConsent", "UserInfo"}},
        {"ScreenBlur", {}},
        {"AdsService", {"ProfileService"}},
        {"AdsInterWithTimerService", {"ServerService", "ConfigService"}},
        {"MonetizationMediatorService", {"AdsService", "ProfileService"}},
        {"AdSdkMediator", {"UserInfo", "NetworkService", "UserConsent", "ConfigService", "AnalyticsService"}},
    };
    return table;
}

std::vector<std::unique_ptr<Service>> MakeApplicationServices() {
    std::vector<std::unique_ptr<Service>> out;
    for (const auto& [name, needs] : ApplicationServices()) {
        // One frame of initialization makes the Initializing state visible between frames, and the
        // loading tests below sample it there.
        out.push_back(std::make_unique<StubService>(name, needs, 1));
    }
    return out;
}

TEST_F(ServiceTest, TheDevelopmentLoadOrderOfTheApplicationServicesIsTheStableTopologicalOrder) {
    auto owned = MakeApplicationServices();
    auto all = All(owned);
    for (Service* s : all) s->CollectDependencies(all);
    ServiceLoadOrder::BreakDependencyCycles(all);
    std::vector<std::string> order;
    for (Service* s : ServiceLoadOrder::Sort(all)) order.push_back(s->LogTag());
    // Each place goes to the earliest row whose requirements have all been placed. Once Gdpr is
    // in, UserConsent comes next, because its row stands above NoInternetService. As soon as
    // NoInternetService is in, ServerService has all it needs and follows directly, being the
    // first row of the table.
    const std::vector<std::string> expected = {
        "SystemView", "ConfigService", "StaticLogoHider", "ProfileService", "ProfileSaverService", "AudioService",
        "NetworkService", "FullscreenSpinner", "TableLocalizer", "ExitService", "Gdpr", "UserConsent",
        "NoInternetService", "ServerService", "UserInfo", "AnalyticsService", "Wallet", "UpdateMe",
        "QuenbylyticDriver", "AttributionDriver", "CloudSdkInitializer", "CrashReportController",
        "CloudAnalyticsDriver", "VibrationService", "SupportChatService", "ScreenBlur", "AdsService",
        "AdsInterWithTimerService", "MonetizationMediatorService", "AdSdkMediator"};
    EXPECT_EQ(order, expected);
    // No error means that every requirement named in the table was found and that the table
    // contains no cycle.
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    auto sorted = ServiceLoadOrder::Sort(all);
    auto loading = ServiceLoadOrder::LoadOneByOne(sorted);
    std::vector<std::string> initialized;
    // The limit of 100 frames ends the loop if the loading gets stuck. Thirty services with one
    // frame each stay well below it.
    for (int frame = 0; frame < 100 && !loading.IsCompleted(); ++frame) {
        for (Service* s : sorted) {
            // Sampled once before each frame. A service initializes for a single frame, so it is
            // listed once, and two services loading at the same time would break the expected
            // sequence.
            if (s->State() == ServiceState::Initializing) initialized.push_back(s->LogTag());
        }
        loop.Frame();
    }
    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_EQ(initialized, expected);
}

TEST_F(ServiceTest, OneByOneStartsNoFurtherLoadOnceItsOwnerIsGoing) {
    auto owned = MakeApplicationServices();
    auto all = All(owned);
    for (Service* s : all) s->CollectDependencies(all);
    ServiceLoadOrder::BreakDependencyCycles(all);
    auto sorted = ServiceLoadOrder::Sort(all);
    CancellationTokenSource owner;
    auto loading = ServiceLoadOrder::LoadOneByOne(sorted, owner.Token());
    while (sorted[1]->State() != ServiceState::Initializing) loop.Frame();
    // Cancelled while the second service is in the middle of its start. The token stops the next
    // load from beginning but does not interrupt the running one.
    owner.Cancel();
    loop.Frames(20);
    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_EQ(sorted[1]->State(), ServiceState::Ready) << "the load under way ends";
    // This is StaticLogoHider, whose only requirement, SystemView, is ready by now. It is still
    // waiting only because its load was never started.
    EXPECT_EQ(sorted[2]->State(), ServiceState::WaitingForDependencies) << "the next one never starts";
}

TEST_F(ServiceTest, InAReleaseBuildEveryServiceWithoutRequirementsIsInitializingInTheFirstFrame) {
    auto owned = MakeApplicationServices();
    auto all = All(owned);
    for (Service* s : all) s->CollectDependencies(all);
    ServiceLoadOrder::BreakDependencyCycles(all);
    auto loading = ServiceLoadOrder::LoadAllAtOnce(all);
    // Checked before any frame has run, so only services with nothing to wait for can have begun.
    for (const auto& [name, needs] : ApplicationServices()) {
        auto it = std::find_if(all.begin(), all.end(), [&](Service* s) { return s->LogTag() == name; });
        // Comparing the two conditions checks both directions: a service without requirements has
        // started, and one with requirements has not.
        EXPECT_EQ((*it)->State() == ServiceState::Initializing, needs.empty()) << name;
    }
    // Independent services load side by side, so the longest chain sets the time. SystemView,
    // ConfigService, ProfileService, Gdpr, ServerService, UserInfo and AdSdkMediator make seven
    // starts of one frame each, which fits into 20.
    loop.Frames(20);
    EXPECT_TRUE(loading.IsCompleted());
    for (Service* s : all) EXPECT_EQ(s->State(), ServiceState::Ready) << s->LogTag();
}

TEST_F(ServiceTest, ADependencyCycleIsLoggedOnceAndItsMembersLoadWithoutWaitingForEachOther) {
    std::vector<std::unique_ptr<Service>> owned;
    owned.push_back(std::make_unique<StubService>("Egg", std::vector<std::string>{"Hen"}));
    owned.push_back(std::make_unique<StubService>("Hen", std::vector<std::string>{"Egg"}));
    // Depends on a member of the cycle without being part of it, so its name must not appear in
    // the error.
    owned.push_back(std::make_unique<StubService>("Farm", std::vector<std::string>{"Hen"}));
    // A service that requires itself is the smallest cycle and gets an error line of its own.
    owned.push_back(std::make_unique<StubService>("Self", std::vector<std::string>{"Self"}));
    auto all = All(owned);
    for (Service* s : all) s->CollectDependencies(all);
    ServiceLoadOrder::BreakDependencyCycles(all);
    // One line per cycle, not per member: Egg and Hen share the first, and Self has the second.
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_TRUE(log.Contains("Dependency cycle between services Egg, Hen;"));
    EXPECT_TRUE(log.Contains("Dependency cycle between services Self;"));
    std::vector<std::string> order;
    for (Service* s : ServiceLoadOrder::Sort(all)) order.push_back(s->LogTag());
    // With the cycles broken, the order of the list can stand as it is, and Farm still comes after
    // Hen.
    EXPECT_EQ(order, (std::vector<std::string>{"Egg", "Hen", "Farm", "Self"}));
    auto loading = ServiceLoadOrder::LoadAllAtOnce(all);
    // These stubs initialize in 0 frames, so the load completes without running the loop. A wait
    // left between Egg and Hen would keep it pending.
    EXPECT_TRUE(loading.IsCompleted());
    for (Service* s : all) EXPECT_EQ(s->State(), ServiceState::Ready);
}

}  // namespace
}  // namespace landrix
