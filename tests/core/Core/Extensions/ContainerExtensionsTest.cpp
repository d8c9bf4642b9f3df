/*
 * Checks what a container answers after BindService, BindCustomClass and
 * BindCustomClassWithParent, and how a completion source reports its progress. The small classes
 * below declare their bases through macros, and the tests expect an instance to be found by the
 * types declared there. Each container test binds, calls ResolveRoots and then compares addresses,
 * which proves that the different types lead to one object and not to copies.
 */
#include "core/Core/Extensions/ContainerExtensions.h"

#include <gtest/gtest.h>

#include "core/Core/Extensions/CoreExtensions.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

struct IFirst {
    virtual ~IFirst() = default;
};
struct ISecond {
    virtual ~ISecond() = default;
};

class DriverService : public Service, public IFirst {
public:
    LANDRIX_BASE(Service, IFirst);
};
// Declares only the interface it adds; its parent's come with the declared base.
class ConcreteDriver : public DriverService, public ISecond {
public:
    LANDRIX_BASE(DriverService, ISecond);
};
class PlainService : public Service {
public:
    LANDRIX_BASE(Service);
};

// Construct takes a PlainService, so a container that holds a Widget must bind that service too;
// the counter shows whether injection ran more than once.
struct Widget : IFirst {
    LANDRIX_INTERFACES(IFirst);
    int constructed = 0;
    void Construct(PlainService& service) {
        ++constructed;
        plain = &service;
    }
    PlainService* plain = nullptr;
};

TEST(CoreExtensions, ABoundServiceIsListedOnceAmongServicesAndAnswersForItsClassChainAndInterfaces) {
    testing::ManualLoop loop;
    Container container;
    CoreExtensions::BindService<ConcreteDriver>(container);
    CoreExtensions::BindService<PlainService>(container);
    container.ResolveRoots();
    auto services = container.ResolveAll<Service>();
    // ConcreteDriver can be resolved through several types but must appear once among the
    // services, which are listed in binding order.
    ASSERT_EQ(services.size(), 2u);
    auto& driver = container.Resolve<ConcreteDriver>();
    EXPECT_EQ(services[0], &driver);
    EXPECT_EQ(&container.Resolve<DriverService>(), &driver);
    EXPECT_EQ(&container.Resolve<IFirst>(), &driver);
    EXPECT_EQ(&container.Resolve<ISecond>(), &driver);
    EXPECT_EQ(services[1], &container.Resolve<PlainService>());
}

TEST(ContainerExtensions, BindCustomClassWithAnIdAnswersInterfacesWithAndWithoutTheIdAndTheClassWithTheId) {
    testing::ManualLoop loop;
    Container container;
    CoreExtensions::BindService<PlainService>(container);
    auto widget = std::make_unique<Widget>();
    // Taken before the move, since the unique_ptr is empty afterwards.
    Widget* raw = widget.get();
    ContainerExtensions::BindCustomClass<Widget>(container, std::move(widget), "WIDGET_ID").AsCached();
    container.ResolveRoots();
    EXPECT_EQ(&container.Resolve<IFirst>(), raw);
    EXPECT_EQ(&container.Resolve<IFirst>("WIDGET_ID"), raw);
    EXPECT_EQ(&container.Resolve<Widget>("WIDGET_ID"), raw);
    // The class itself is bound only under the id, so asking without it finds nothing, although
    // IFirst answers both ways.
    EXPECT_EQ(container.TryResolve<Widget>(), nullptr);
    EXPECT_EQ(raw->constructed, 1);
    EXPECT_EQ(raw->plain, &container.Resolve<PlainService>());
}

TEST(ContainerExtensions, BindCustomClassWithParentAnswersTheParentInterfacesAndClass) {
    testing::ManualLoop loop;
    Container container;
    CoreExtensions::BindService<PlainService>(container);
    auto driver = std::make_unique<ConcreteDriver>();
    ConcreteDriver* raw = driver.get();
    ContainerExtensions::BindCustomClassWithParent<ConcreteDriver, Service>(container, std::move(driver));
    container.ResolveRoots();
    EXPECT_EQ(container.ResolveAll<Service>().size(), 2u);
    EXPECT_EQ(&container.Resolve<ISecond>(), raw);
    EXPECT_EQ(&container.Resolve<ConcreteDriver>(), raw);
}

TEST(CoreExtensions, CompletionSourcesAreInProgressUntilCompleted) {
    CompletionSource<int> source;
    EXPECT_TRUE(CoreExtensions::InProgress(source));
    // Cancelling counts as completing: the source holds no value, yet it is no longer in progress.
    source.TrySetCanceled();
    EXPECT_TRUE(CoreExtensions::IsCompleted(source));
}

}  // namespace
}  // namespace landrix
