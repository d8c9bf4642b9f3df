/*
 * Tests how the container fills the parameters of a class's Construct method, whether it makes the
 * object itself or is given one. The parameter type decides the lookup: a reference is required, a
 * pointer may be null, a vector collects all matches, and an Id tag restricts any of these to one
 * id. The remaining tests cover resolve order, error texts, recovery after a failed make, and
 * objects queued for later injection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"

namespace landrix {
namespace {

// Set by the fixture to its log. Making a Profile or Network outside a running test would write
// through null.
std::vector<std::string>* journal = nullptr;

struct Camera {
    std::string Name;
};
class IAds {
public:
    virtual ~IAds() = default;
};
class Section {
public:
    virtual ~Section() = default;
    virtual std::string Name() const = 0;
};
struct CommonSection : Section {
    std::string Name() const override { return "Common"; }
};
struct SocialSection : Section {
    std::string Name() const override { return "Social"; }
};

struct Profile {
    Profile() { journal->push_back("make Profile"); }
};
struct Network {
    Network() { journal->push_back("make Network"); }
};

// Takes every kind of parameter Construct supports.
struct Shop {
    void Construct(Profile& profile, const Network& network, IAds* ads, std::vector<Section*> sections,
                   Id<"SYSTEM_CAMERA_ID", Camera> camera, Id<"MISSING", Camera*> missing,
                   const std::vector<Camera*>& cameras, Container& container) {
        Profile_ = &profile;
        Network_ = &network;
        Ads = ads;
        Sections = std::move(sections);
        SystemCamera = &camera.Get();
        Missing = missing;
        Cameras = cameras;
        Injector = &container;
        ++Injections;
    }
    Profile* Profile_ = nullptr;
    const Network* Network_ = nullptr;
    // A non-null starting value that is never dereferenced. If it began as null, a test could not
    // tell an injected null from a parameter that was skipped.
    IAds* Ads = reinterpret_cast<IAds*>(1);
    std::vector<Section*> Sections;
    Camera* SystemCamera = nullptr;
    Camera* Missing = reinterpret_cast<Camera*>(1);
    std::vector<Camera*> Cameras;
    Container* Injector = nullptr;
    int Injections = 0;
};

class InjectionTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }

    // Binds what Shop requires and deliberately leaves out IAds and the "MISSING" camera, so both
    // optional pointers have nothing to find.
    void BindShopDependencies() {
        container.Bind<Profile>().AsSingle();
        container.Bind<Network>().AsSingle();
        container.Bind<CommonSection>().To<Section>().AsSingle();
        container.Bind<SocialSection>().To<Section>().AsSingle();
        container.Bind<Camera>().WithId("SYSTEM_CAMERA_ID").FromInstance(system);
        // A camera without an id beside the one with an id, so a lookup that ignored ids would
        // find two.
        container.Bind<Camera>().FromInstance(main);
    }

    std::vector<std::string> log;
    Camera system{"system"};
    Camera main{"main"};
    Container container;
};

TEST_F(InjectionTest, ConstructReceivesReferencesNullForAnUnboundPointerAndEveryBindingForAVector) {
    BindShopDependencies();
    container.Bind<Shop>().AsSingle();

    Shop& shop = container.Resolve<Shop>();
    EXPECT_EQ(shop.Injections, 1);
    EXPECT_EQ(shop.Profile_, &container.Resolve<Profile>());
    EXPECT_EQ(shop.Network_, &container.Resolve<Network>());
    EXPECT_EQ(shop.Ads, nullptr);
    ASSERT_EQ(shop.Sections.size(), 2u);
    EXPECT_EQ(shop.Sections[0]->Name(), "Common");
    EXPECT_EQ(shop.Sections[1]->Name(), "Social");
    EXPECT_EQ(shop.SystemCamera, &system);
    EXPECT_EQ(shop.Missing, nullptr);
    // The plain vector holds only the camera bound without an id; the system camera is left out
    // because it has one.
    EXPECT_EQ(shop.Cameras, (std::vector<Camera*>{&main}));
    EXPECT_EQ(shop.Injector, &container);
}

TEST_F(InjectionTest, ABoundOptionalPointerIsGiven) {
    struct Ads : IAds {};
    BindShopDependencies();
    container.Bind<Ads>().To<IAds>().AsSingle();
    // Instantiate makes and injects a Shop that is not bound itself; only its dependencies need
    // bindings.
    auto shop = container.Instantiate<Shop>();
    EXPECT_EQ(shop->Ads, &container.Resolve<IAds>());
}

TEST_F(InjectionTest, AnIdTagGivesABoundOptionalAndEveryBindingWithTheId) {
    struct Popups {
        // The tag combines with the optional and the collecting forms. Of the three cameras bound
        // below, only the one under "UI" may reach either parameter.
        void Construct(Id<"UI", Camera*> ui, Id<"UI", std::vector<Camera*>> all) {
            Ui = ui;
            All = all.Get();
        }
        Camera* Ui = nullptr;
        std::vector<Camera*> All;
    };
    Camera ui{"ui"};
    container.Bind<Camera>().FromInstance(main);
    container.Bind<Camera>().WithId("UI").FromInstance(ui);
    container.Bind<Camera>().WithId("OTHER").FromInstance(system);
    auto popups = container.Instantiate<Popups>();
    EXPECT_EQ(popups->Ui, &ui);
    EXPECT_EQ(popups->All, (std::vector<Camera*>{&ui}));
}

TEST_F(InjectionTest, ParametersAreResolvedLeftToRight) {
    struct Both {
        // The parameters are in the opposite order to the bindings, so the log shows which of the
        // two decides. C++ leaves the evaluation order of ordinary call arguments open, so this
        // order is a promise the container has to keep itself.
        void Construct(Network&, Profile&) {}
    };
    container.Bind<Profile>().AsSingle();
    container.Bind<Network>().AsSingle();
    container.Instantiate<Both>();
    EXPECT_EQ(log, (std::vector<std::string>{"make Network", "make Profile"}));
}

TEST_F(InjectionTest, InjectFillsAnExistingObjectAndAClassWithoutConstructIsLeftAlone) {
    BindShopDependencies();
    Shop shop;
    container.Inject(shop);
    EXPECT_EQ(shop.SystemCamera, &system);

    // Camera has no Construct, so Inject has nothing to call and does not treat that as an error.
    Camera plain{"plain"};
    container.Inject(plain);
    EXPECT_EQ(plain.Name, "plain");
}

struct NeedsAds {
    void Construct(IAds&) {}
};

TEST_F(InjectionTest, AMissingRequiredDependencyNamesWhoNeedsIt) {
    container.Bind<NeedsAds>().AsSingle();
    try {
        container.Resolve<NeedsAds>();
        FAIL() << "no exception";
    } catch (const ContainerException& error) {
        // The failing contract alone would not show where to look, so the message also names the
        // class whose Construct asked for it.
        EXPECT_STREQ(error.what(), "No binding for IAds (required by NeedsAds)");
    }
}

// Declared early because the cycle has no order in which each class could be defined before its
// use.
struct CycleB;
struct CycleA {
    void Construct(CycleB&) {}
};
struct CycleC {
    void Construct(CycleA&) {}
};
struct CycleB {
    void Construct(CycleC&) {}
};

TEST_F(InjectionTest, ACircularDependencyIsReportedWithItsChain) {
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    container.Bind<CycleC>().AsSingle();
    try {
        container.Resolve<CycleA>();
        FAIL() << "no exception";
    } catch (const ContainerException& error) {
        // Resolving A asks for B, B for C, and C for A, which is still being made. The chain
        // repeats the first name to close the circle; without the check the calls would recurse
        // without end.
        EXPECT_STREQ(error.what(), "Circular dependency: CycleA -> CycleB -> CycleC -> CycleA");
    }
}

TEST_F(InjectionTest, AFailedMakeLeavesTheBindingUsableOnceTheDependencyIsBound) {
    struct Ads : IAds {};
    struct NeedsAds {
        void Construct(IAds& ads) { Ads = &ads; }
        IAds* Ads = nullptr;
    };
    container.Bind<NeedsAds>().AsSingle();
    EXPECT_THROW(container.Resolve<NeedsAds>(), ContainerException);
    // The half-made object must not be kept. Otherwise the next resolve would return it with Ads
    // still null instead of trying again.
    EXPECT_FALSE(container.Bindings()[0]->IsResolved());

    container.Bind<Ads>().To<IAds>().AsSingle();
    EXPECT_EQ(container.Resolve<NeedsAds>().Ads, &container.Resolve<IAds>());
}

TEST_F(InjectionTest, AParentsObjectIsMadeWithTheParentsBindingsOnly) {
    struct Ads : IAds {};
    struct Optional {
        void Construct(IAds* ads) { Ads = ads; }
        IAds* Ads = reinterpret_cast<IAds*>(1);
    };
    container.Bind<Optional>().AsSingle();
    Container child(&container);
    child.Bind<Ads>().To<IAds>().AsSingle();
    // The object belongs to the parent, so its dependencies are looked up there, even when the
    // request comes through the child. Were the child's Ads used, the parent's object would keep a
    // pointer to it after the child had gone.
    EXPECT_EQ(child.Resolve<Optional>().Ads, nullptr);
}

TEST_F(InjectionTest, AQueuedObjectIsInjectedOnceAtItsFirstResolveOrAtTheRoots) {
    BindShopDependencies();
    Shop early;
    Shop late;
    // Binding an instance and queueing it are separate steps; the binding lets Resolve reach this
    // shop, and the queue entry gets it injected. The second shop is only queued, so ResolveRoots
    // alone can reach it.
    container.Bind<Shop>().WithId("EARLY").FromInstance(early);
    container.QueueForInject(early);
    container.QueueForInject(late);
    EXPECT_EQ(late.Injections, 0);

    EXPECT_EQ(container.Resolve<Shop>("EARLY").Injections, 1);
    EXPECT_EQ(late.Injections, 0);
    container.ResolveRoots();
    // Still 1: the first resolve used up the queue entry, and ResolveRoots does not run Construct
    // again.
    EXPECT_EQ(early.Injections, 1);
    EXPECT_EQ(late.Injections, 1);
}

TEST_F(InjectionTest, AnInstanceGivenWithoutQueueingIsNotInjected) {
    BindShopDependencies();
    Shop shop;
    container.Bind<Shop>().FromInstance(shop);
    container.ResolveRoots();
    // An instance handed in counts as already complete, so neither ResolveRoots nor Resolve calls
    // its Construct.
    EXPECT_EQ(container.Resolve<Shop>().Injections, 0);
}

}  // namespace
}  // namespace landrix
