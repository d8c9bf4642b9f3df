/*
 * Exercises the container from binding to resolving: a Bind chain picks the class, its contracts,
 * an optional id, a source and a lifetime, and Resolve later looks the binding up by contract and
 * id. Static counters in the test classes show how many objects were really made, while address
 * comparisons show which object answered. Later tests cover error texts, ownership, parent and
 * child containers, installers and the Binding records themselves.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Installer.h"

namespace landrix {
namespace {

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Coins() const = 0;
};
class IShop {
public:
    virtual ~IShop() = default;
    virtual std::string Name() const = 0;
};
class Service {
public:
    virtual ~Service() = default;
};

// Two interfaces before the base, so every contract sits at a different address in the object.
class Wallet : public IWallet, public IShop, public Service {
public:
    // This list is what InterfacesOf and the BindInterfaces helpers read. Service is left out on
    // purpose of the checks: it is a contract only where a binding names it.
    LANDRIX_INTERFACES(IWallet, IShop);
    Wallet() { ++Made; }
    int Coins() const override { return 7; }
    std::string Name() const override { return "wallet"; }
    // Counts constructions across the whole process, so a test that compares it needs the reset in
    // SetUp.
    static inline int Made = 0;
};

class Audio : public Service {};
class Config : public Service {};

struct Camera {
    std::string Name;
};

struct Counted {
    Counted() { ++Made; }
    static inline int Made = 0;
};

// Gives each test a fresh container and zeroed counters. Without the reset, the expected counts
// would depend on which tests ran earlier in the same process.
class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Wallet::Made = 0;
        Counted::Made = 0;
    }
    Container container;
};

// Turns a ContainerException into its text so that tables of cases can compare messages. The
// fallback text equals no expected message, so an action that fails to throw fails the comparison
// too. Exceptions of other types pass through to the test framework.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ContainerException& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

TEST_F(ContainerTest, ASingleAnswersEveryContractWithTheOneObject) {
    container.Bind<Wallet>().To<InterfacesOf<Wallet>, Wallet, Service>().AsSingle();

    Wallet& wallet = container.Resolve<Wallet>();
    // The static_cast shifts the pointer to the IWallet part of the object. The container has to
    // make the same shift for each contract, since handing out the raw object address under every
    // type would be wrong for at least some of the bases.
    EXPECT_EQ(&container.Resolve<IWallet>(), static_cast<IWallet*>(&wallet));
    EXPECT_EQ(&container.Resolve<IShop>(), static_cast<IShop*>(&wallet));
    EXPECT_EQ(&container.Resolve<Service>(), static_cast<Service*>(&wallet));
    EXPECT_EQ(container.Resolve<IWallet>().Coins(), 7);
    EXPECT_EQ(container.Resolve<IShop>().Name(), "wallet");
    EXPECT_EQ(Wallet::Made, 1);
}

// Declares no interface list of its own, so its bindings depend on the list inherited from Wallet.
class RichWallet : public Wallet {};

TEST_F(ContainerTest, TheInterfaceHelpersBindTheDeclaredInterfacesInheritedListsIncluded) {
    container.BindInterfacesTo<Wallet>().AsSingle();
    // The id keeps this binding apart from the one above; with no id, IWallet and IShop would each
    // have two answers and resolving them would be ambiguous.
    container.BindInterfacesAndSelfTo<RichWallet>().WithId("RICH").AsSingle();

    EXPECT_TRUE(container.HasBinding<IWallet>());
    EXPECT_TRUE(container.HasBinding<IShop>());
    // BindInterfacesTo leaves out the class itself. The RichWallet binding does not help either,
    // as it has an id and its self contract is RichWallet, not Wallet.
    EXPECT_FALSE(container.HasBinding<Wallet>());
    EXPECT_FALSE(container.HasBinding<Service>());
    // Both sides are brought to Wallet before comparing, because the IShop part sits at another
    // address than the start of the object.
    EXPECT_EQ(static_cast<const Wallet*>(&container.Resolve<IShop>("RICH")),
              &container.Resolve<RichWallet>("RICH"));
}

TEST_F(ContainerTest, AnIdBindingAnswersOnlyRequestsWithItsId) {
    Camera system{"system"};
    Camera other{"other"};
    container.Bind<Camera>().WithId("SYSTEM_CAMERA_ID").FromInstance(system);
    container.Bind<Camera>().WithId("OTHER").FromInstance(other);

    EXPECT_EQ(&container.Resolve<Camera>("SYSTEM_CAMERA_ID"), &system);
    EXPECT_EQ(&container.Resolve<Camera>("OTHER"), &other);
    // A request without an id does not fall back to bindings that have one, even though two
    // cameras are bound. TryResolve reports this as null where Resolve would throw.
    EXPECT_EQ(container.TryResolve<Camera>(), nullptr);
    EXPECT_EQ(container.TryResolve<Camera>("MISSING"), nullptr);
    EXPECT_TRUE(container.HasBinding<Camera>("SYSTEM_CAMERA_ID"));
    EXPECT_FALSE(container.HasBinding<Camera>());
}

TEST_F(ContainerTest, LifetimesDecideHowManyObjectsAreMade) {
    struct Case {
        const char* name;
        std::function<void(Container&)> bind;
        int madeAfterFourRequests;
    };
    const std::vector<Case> cases = {
        {"transient", [](Container& c) { c.Bind<Counted>().AsTransient(); }, 4},
        {"cached", [](Container& c) { c.Bind<Counted>().AsCached(); }, 1},
        {"single", [](Container& c) { c.Bind<Counted>().AsSingle(); }, 1},
        {"the default is transient", [](Container& c) { c.Bind<Counted>(); }, 4},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Counted::Made = 0;
        Container local;
        item.bind(local);
        // The first request plus the three in the loop make four. A transient binding therefore
        // counts 4, and a shared one stays at 1.
        Counted* first = &local.Resolve<Counted>();
        for (int i = 0; i < 3; ++i) local.Resolve<Counted>();
        EXPECT_EQ(Counted::Made, item.madeAfterFourRequests);
        // This fifth request comes after the count was checked, so it cannot disturb it. It
        // returns the first object exactly when the lifetime shares one.
        EXPECT_EQ(&local.Resolve<Counted>() == first, item.madeAfterFourRequests == 1);
    }
}

// AsSingle shares by class across bindings, while AsCached keeps one object per binding. Changing
// a binding from one to the other can thus silently split an object that two contracts were meant
// to share.
TEST_F(ContainerTest, SingleBindingsOfOneClassShareTheirObjectAndCachedOnesDoNot) {
    container.Bind<Wallet>().To<IWallet>().AsSingle();
    container.Bind<Wallet>().To<IShop>().AsSingle();
    EXPECT_EQ(static_cast<const Wallet*>(&container.Resolve<IWallet>()),
              static_cast<const Wallet*>(&container.Resolve<IShop>()));
    EXPECT_EQ(Wallet::Made, 1);

    Container cached;
    cached.Bind<Wallet>().To<IWallet>().AsCached();
    cached.Bind<Wallet>().To<IShop>().AsCached();
    EXPECT_NE(static_cast<const Wallet*>(&cached.Resolve<IWallet>()),
              static_cast<const Wallet*>(&cached.Resolve<IShop>()));
    // One object from the single bindings above plus two from the cached ones; the counter is not
    // reset in between.
    EXPECT_EQ(Wallet::Made, 3);
}

TEST_F(ContainerTest, ResolveAllListsEveryBindingInBindingOrder) {
    Audio audio;
    container.Bind<Config>().To<Service, Config>().AsSingle();
    container.Bind<Wallet>().To<InterfacesOf<Wallet>, Wallet, Service>().AsSingle();
    container.Bind<Audio>().To<Service>().FromInstance(audio);

    // The result follows the order of the Bind calls, not the order in which objects were made. It
    // also mixes objects made by the container with an instance handed in.
    auto services = container.ResolveAll<Service>();
    ASSERT_EQ(services.size(), 3u);
    EXPECT_EQ(services[0], static_cast<Service*>(&container.Resolve<Config>()));
    EXPECT_EQ(services[1], static_cast<Service*>(&container.Resolve<Wallet>()));
    EXPECT_EQ(services[2], &audio);
    // No match gives an empty list here, whereas a plain Resolve would throw.
    EXPECT_TRUE(container.ResolveAll<IWallet>("ID").empty());
}

TEST_F(ContainerTest, ErrorsNameTheContractAndTheId) {
    struct Case {
        const char* name;
        std::function<void(Container&)> act;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unbound", [](Container& c) { c.Resolve<IWallet>(); }, "No binding for IWallet"},
        {"unbound with id", [](Container& c) { c.Resolve<Camera>("SYSTEM_CAMERA_ID"); },
         "No binding for Camera with id \"SYSTEM_CAMERA_ID\""},
        {"ambiguous",
         [](Container& c) {
             // Two bindings of the same class under one contract still count as two answers, so
             // neither is picked silently.
             c.Bind<Wallet>().To<IWallet>().AsCached();
             c.Bind<Wallet>().To<IWallet>().AsCached();
             c.Resolve<IWallet>();
         },
         "Ambiguous resolve of IWallet: 2 bindings answer it"},
        {"ambiguous optional",
         [](Container& c) {
             c.Bind<Audio>().To<Service>();
             c.Bind<Config>().To<Service>();
             // Optional covers only the absence of a binding. With two candidates TryResolve
             // throws just as Resolve does.
             c.TryResolve<Service>();
         },
         "Ambiguous resolve of Service: 2 bindings answer it"},
        {"ambiguous with id",
         [](Container& c) {
             Camera a, b;
             c.Bind<Camera>().WithId("UI").FromInstance(a);
             c.Bind<Camera>().WithId("UI").FromInstance(b);
             c.Resolve<Camera>("UI");
         },
         "Ambiguous resolve of Camera with id \"UI\": 2 bindings answer it"},
        {"no source",
         [](Container& c) {
             // An abstract class cannot be made with new, and the chain names no other source, so
             // there is nothing to produce the object from.
             c.Bind<IWallet>().AsSingle();
             c.Resolve<IWallet>();
         },
         "Binding of IWallet has no source (FromInstance, FromFactory or FromNew)"},
        {"null factory",
         [](Container& c) {
             // A factory may be written without a Container parameter. Its null result becomes an
             // error instead of a null reference reaching the caller.
             c.Bind<Camera>().FromFactory([] { return std::unique_ptr<Camera>(); });
             c.Resolve<Camera>();
         },
         "Factory of Camera returned null"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Container local;
        EXPECT_EQ(MessageOf([&] { item.act(local); }), item.message);
    }
}

TEST_F(ContainerTest, AFactoryMayReadTheContainerAndItsObjectIsOwned) {
    // Static because the member functions of a local class cannot use ordinary local variables of
    // the enclosing function. It keeps its value between runs, hence the reset before the block.
    static int destroyed = 0;
    struct Made {
        explicit Made(std::string name) : Name(std::move(name)) {}
        ~Made() { ++destroyed; }
        std::string Name;
    };
    destroyed = 0;
    {
        Container local;
        Camera camera{"main"};
        local.Bind<Camera>().FromInstance(camera);
        local.Bind<Made>()
            .FromFactory([](Container& c) { return std::make_unique<Made>(c.Resolve<Camera>().Name); })
            .AsCached();
        EXPECT_EQ(local.Resolve<Made>().Name, "main");
        EXPECT_EQ(destroyed, 0);
    }
    // The factory handed over a unique_ptr, and leaving the block destroys the container together
    // with the cached object, exactly once.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ContainerTest, UnbindTakesOneContractOffAndLeavesTheOthers) {
    Camera camera;
    container.Bind<Wallet>().To<IWallet, IShop>().AsSingle();
    container.Bind<Camera>().WithId("A").FromInstance(camera);

    EXPECT_TRUE(container.Unbind<IWallet>());
    // The second call returns false because nothing is left to take off; unbinding is not an error
    // when the contract is absent.
    EXPECT_FALSE(container.Unbind<IWallet>());
    EXPECT_FALSE(container.HasBinding<IWallet>());
    EXPECT_EQ(container.Resolve<IShop>().Name(), "wallet");

    // The id is part of the key, so the camera bound as "A" survives an Unbind without an id.
    EXPECT_FALSE(container.Unbind<Camera>());
    EXPECT_TRUE(container.Unbind<Camera>("A"));
    EXPECT_FALSE(container.HasBinding<Camera>("A"));
    // The camera binding lost its only contract and is gone from the list; the wallet binding
    // stays because IShop still answers.
    EXPECT_EQ(container.Bindings().size(), 1u);
}

TEST_F(ContainerTest, AChildSeesItsParentsBindingsAndTheParentNeverTheChilds) {
    Camera system{"system"};
    container.Bind<Camera>().WithId("SYSTEM_CAMERA_ID").FromInstance(system);
    container.Bind<Wallet>().To<IWallet>().AsSingle();
    {
        // The child refers to its parent by pointer, so the parent has to outlive it. The block
        // ends the child first.
        Container child(&container);
        child.Bind<Config>().To<Service>().AsSingle();

        EXPECT_EQ(&child.Resolve<Camera>("SYSTEM_CAMERA_ID"), &system);
        // The object belongs to the parent's binding, so asking through the child makes no second
        // wallet.
        EXPECT_EQ(&child.Resolve<IWallet>(), &container.Resolve<IWallet>());
        EXPECT_NE(child.TryResolve<Service>(), nullptr);
        EXPECT_EQ(container.TryResolve<Service>(), nullptr);
        EXPECT_FALSE(container.HasBinding<Service>());
        EXPECT_TRUE(child.HasBinding<IWallet>());
        // Unbind looks only at the child's own bindings, although HasBinding just found IWallet
        // through the parent.
        EXPECT_FALSE(child.Unbind<IWallet>());
    }
    EXPECT_EQ(Wallet::Made, 1);
}

TEST_F(ContainerTest, TheNearestContainerAnswersASingleResolveAndResolveAllListsParentsFirst) {
    Audio rootService;
    Config childService;
    container.Bind<Audio>().To<Service>().FromInstance(rootService);
    Container child(&container);
    child.Bind<Config>().To<Service>().FromInstance(childService);

    // A binding in the child hides the parent's one for the same contract, so one in each
    // container is not ambiguous. ResolveAll still lists both.
    EXPECT_EQ(&child.Resolve<Service>(), &childService);
    EXPECT_EQ(&container.Resolve<Service>(), &rootService);
    EXPECT_EQ(child.ResolveAll<Service>(), (std::vector<Service*>{&rootService, &childService}));
}

TEST_F(ContainerTest, InstallersRunInListOrder) {
    struct Recording : Installer {
        Recording(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
        void InstallBindings(Container& c) override {
            // The check comes before this installer binds anything, so "audio" logs no suffix and
            // "core" does: it sees what the earlier installer bound.
            log.push_back(name + (c.HasBinding<Audio>() ? " after audio" : ""));
            if (name == "audio") c.Bind<Audio>();
        }
        std::vector<std::string>& log;
        std::string name;
    };
    std::vector<std::string> log;
    Recording audio(log, "audio");
    Recording core(log, "core");
    container.Install({&audio, &core});
    EXPECT_EQ(log, (std::vector<std::string>{"audio", "core after audio"}));
}

TEST_F(ContainerTest, BindingsListContractsIdsAndObjectsOnceResolved) {
    Camera camera;
    container.Bind<Wallet>().To<IWallet, Service>().AsSingle();
    container.Bind<Camera>().WithId("SYSTEM_CAMERA_ID").FromInstance(camera);

    auto bindings = container.Bindings();
    ASSERT_EQ(bindings.size(), 2u);
    // Refers to the container's own record, so the same reference shows the change from unresolved
    // to resolved further down.
    const Binding& wallet = *bindings[0];
    ASSERT_EQ(wallet.Contracts().size(), 2u);
    EXPECT_EQ(wallet.Contracts()[0].Type, std::type_index(typeid(IWallet)));
    EXPECT_EQ(wallet.Contracts()[1].Name, "Service");
    EXPECT_EQ(wallet.BoundTypeName(), "Wallet");
    EXPECT_FALSE(wallet.Id().has_value());
    EXPECT_FALSE(wallet.IsResolved());
    // As inspects the object, and before the first resolve there is none to inspect, so it gives
    // null even for a class that would match.
    EXPECT_EQ(wallet.As<IShop>(), nullptr);

    auto& made = dynamic_cast<Wallet&>(container.Resolve<IWallet>());
    EXPECT_TRUE(wallet.IsResolved());
    EXPECT_EQ(wallet.Instance<IWallet>(), static_cast<IWallet*>(&made));
    // Instance answers only for contracts of the binding, and IShop was not among them, even
    // though the object implements it.
    EXPECT_EQ(wallet.Instance<IShop>(), nullptr);
    // An instance-of question reaches bases that are not contracts.
    EXPECT_EQ(wallet.As<IShop>(), static_cast<IShop*>(&made));
    EXPECT_EQ(wallet.As<Camera>(), nullptr);

    const Binding& system = *bindings[1];
    EXPECT_EQ(system.Id(), std::optional<std::string>("SYSTEM_CAMERA_ID"));
    EXPECT_EQ(system.Instance<Camera>(), &camera);
}

}  // namespace
}  // namespace landrix
