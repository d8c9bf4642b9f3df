/*
 * Checks the manager that keeps one pool of components for each template: how pools are made,
 * grow, hand items out, take them back and drop dead ones. The fixture resolves the manager from a
 * container, and a template's pool appears on its first Spawn or when it is prepared. Items go
 * back through their own DeSpawn or the manager's Despawn. Destruction is finished by the loop's
 * next frame, so tests step a frame before expecting a reference to be empty.
 */
#include "core/Core/Utility/Pools/MonoPoolsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core/Utility/Pools/PoolableParticleVfx.h"
#include "engine/app/Log.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Writes its pool hooks to a shared trace.
class Block : public BaseMonoPoolable {
public:
    // Holds the caller's list by reference, so all items made from one template write to the same
    // trace and the order of hooks across items can be checked.
    explicit Block(std::vector<std::string>& trace) : _trace(trace) {}

protected:
    void OnCreatedInternal() override { _trace.push_back("created"); }
    void OnSpawnedInternal() override { _trace.push_back("spawned"); }
    void OnDeSpawnedInternal() override { _trace.push_back("despawned"); }
    void OnDestroyedInternal() override { _trace.push_back("destroyed"); }

private:
    std::vector<std::string>& _trace;
};

// A poolable without hooks, also used as the wrong type to ask of the Block template.
class Other : public BaseMonoPoolable {};

struct Dependency {
    int Value = 42;
};

// A pooled root that asks for injection, or not, and a plain component beside it or on a child.
class InjectedItem : public BaseMonoPoolable {
public:
    explicit InjectedItem(bool asksForInjection) : _asksForInjection(asksForInjection) {}
    // Called by injection alone. Injected stays null otherwise, and that is how the tests tell
    // whether an item was injected.
    void Construct(Dependency& dependency) { Injected = &dependency; }
    Dependency* Injected = nullptr;

protected:
    // The item's own answer decides whether the pool injects the object it belongs to.
    bool PoolableShouldBeInjected() const override { return _asksForInjection; }

private:
    bool _asksForInjection;
};

// Not poolable itself, so finding it injected shows that injection goes beyond the pooled
// component.
class InjectedPart : public Component {
public:
    void Construct(Dependency& dependency) { Injected = &dependency; }
    Dependency* Injected = nullptr;
};

class TwoItemsProvider : public IMonoPoolSettingsProvider {
public:
    LANDRIX_INTERFACES(IMonoPoolSettingsProvider);
    MonoPoolSettings GetSettingsOrDefault(const Prefab&, const MonoPoolSettings& defaults) override {
        // Starts from the defaults and changes just the first size, leaving the other settings as
        // the manager chose them.
        auto settings = defaults;
        settings.InitialSize = 2;
        return settings;
    }
};

class MonoPoolsManagerTest : public ::testing::Test {
protected:
    MonoPoolsManagerTest() {
        // A scene has to exist first, since the manager and the tests create game objects in it.
        scenes.CreateScene("Level");
        container.BindInterfacesAndSelfTo<MonoPoolsManager>().AsSingle();
        pools = &container.Resolve<MonoPoolsManager>();
    }

    // The pool must already exist through a spawn or a preparation, because the result of FindPool
    // is dereferenced unchecked.
    const MonoPool& PoolOf(const Prefab& prefab) { return *pools->FindPool(prefab); }
    std::vector<Block*> SpawnBlocks(int count) {
        std::vector<Block*> spawned;
        for (int i = 0; i < count; ++i) spawned.push_back(&pools->Spawn<Block>(block, nullptr));
        return spawned;
    }

    testing::ManualLoop loop;
    SceneManager scenes;
    std::vector<std::string> trace;
    Prefab block{"Block", [this](GameObject& root) {
                     root.AddComponent<Block>(trace);
                     // A placement other than zero lets the parenting tests see whether the
                     // template's local position survived.
                     root.GetTransform().SetLocalPosition({1, 2, 3});
                 }};
    Container container;
    MonoPoolsManager* pools = nullptr;
};

TEST_F(MonoPoolsManagerTest, TheFirstSpawnMakesTheTemplatesRootWithFourItemsAndHandsOneOut) {
    Block& item = pools->Spawn<Block>(block, nullptr);
    GameObject* managerRoot = pools->PoolsRoot();
    ASSERT_NE(managerRoot, nullptr);
    EXPECT_EQ(managerRoot->Name(), "[MonoPoolsManager]");
    ASSERT_EQ(managerRoot->GetTransform().ChildCount(), 1);
    Transform& poolRoot = managerRoot->GetTransform().GetChild(0);
    EXPECT_EQ(poolRoot.Name(), "[Block_pool]");
    EXPECT_EQ(poolRoot.ChildCount(), 4);
    EXPECT_EQ(item.GetTransform().Parent(), &poolRoot) << "without a parent the item stays under its root";
    EXPECT_TRUE(item.GetGameObject().ActiveSelf());
    EXPECT_EQ(PoolOf(block).NumInactive(), 3);
    EXPECT_EQ(PoolOf(block).NumActive(), 1);
    // All four items are created before the first is handed out, and only the one handed out gets
    // the spawned hook.
    EXPECT_EQ(trace, (std::vector<std::string>{"created", "created", "created", "created", "spawned"}));
    for (int i = 0; i < poolRoot.ChildCount(); ++i) {
        auto& other = poolRoot.GetChild(i).GetGameObject();
        if (&other != &item.GetGameObject()) {
            EXPECT_FALSE(other.ActiveSelf());
        }
    }
}

TEST_F(MonoPoolsManagerTest, APoolDoublesWhenItRunsOut) {
    struct Case {
        int spawned;
        int total;
    };
    // A pool starts with 4 items and doubles when a spawn finds none resting: the 5th spawn makes
    // it 8, the 9th makes it 16 and the 17th makes it 32. The 4th and 8th still fit, so there is
    // no growth ahead of need.
    for (const Case& c : {Case{4, 4}, Case{5, 8}, Case{8, 8}, Case{9, 16}, Case{17, 32}}) {
        // A new manager for each case starts a new pool; sharing one would carry over the growth
        // of the case before.
        MonoPoolsManager fresh;
        fresh.Construct(container, nullptr);
        for (int i = 0; i < c.spawned; ++i) (void)fresh.Spawn<Block>(block, nullptr);
        EXPECT_EQ(fresh.FindPool(block)->NumTotal(), c.total) << c.spawned << " spawned";
        EXPECT_EQ(fresh.FindPool(block)->NumActive(), c.spawned);
    }
}

TEST_F(MonoPoolsManagerTest, AReturnAboveThirtyTwoRestingItemsDestroysTheSurplusAtOnce) {
    auto spawned = SpawnBlocks(40);  // 64 items, 24 resting
    // The 24 resting items and these 8 make exactly 32, which the pool still keeps. The ninth
    // return would be the 33rd.
    for (int i = 0; i < 8; ++i) spawned[i]->DeSpawn();
    EXPECT_EQ(PoolOf(block).NumInactive(), 32);
    trace.clear();
    Ref<Block> surplus(spawned[8]);
    surplus->DeSpawn();
    EXPECT_EQ(PoolOf(block).NumInactive(), 32);
    // Both hooks run inside DeSpawn, the despawned one first, while the object itself is gone only
    // after the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"despawned", "destroyed"}));
    loop.Frame();
    EXPECT_FALSE(surplus) << "the surplus item's object is destroyed";
}

TEST_F(MonoPoolsManagerTest, TheParentOnlyFormKeepsTheLocalPlacementAndTheFullFormTheWorldPlacement) {
    auto& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});

    Block& kept = pools->Spawn<Block>(block, &parent.GetTransform());
    EXPECT_EQ(kept.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(kept.GetTransform().LocalPosition(), Vec3(1, 2, 3)) << "the template's local placement";
    // The parent's x of 10 is added to the local 1, giving 11.
    EXPECT_EQ(kept.GetTransform().Position(), Vec3(11, 2, 3));

    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    Block& placed = pools->Spawn<Block>(block, Vec3(5, 5, 5), turn, &parent.GetTransform());
    EXPECT_EQ(placed.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(placed.GetTransform().Position(), Vec3(5, 5, 5));
    EXPECT_EQ(placed.GetTransform().Rotation(), turn);
    // The world position wins here, so the local x is worked back from the parent: 5 - 10 = -5.
    EXPECT_EQ(placed.GetTransform().LocalPosition(), Vec3(-5, 5, 5));
}

TEST_F(MonoPoolsManagerTest, AReturnedItemRestsUnderItsRootAndIsHandedOutFirst) {
    auto& parent = GameObject::Create("Parent");
    Block& item = pools->Spawn<Block>(block, &parent.GetTransform());
    item.DeSpawn();
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());
    EXPECT_EQ(item.GetTransform().Parent(), PoolOf(block).OriginalParent());
    // Three other items are resting as well, so getting this one back shows that the latest return
    // is handed out before them.
    EXPECT_EQ(&pools->Spawn<Block>(block, nullptr), &item);
}

TEST_F(MonoPoolsManagerTest, ReturningAnItemTwiceHasNoEffect) {
    Block& item = pools->Spawn<Block>(block, nullptr);
    item.DeSpawn();
    item.DeSpawn();
    // The manager's own call must be as harmless as the item's. Were an extra return stored, the
    // count would pass 4 and the two spawns below would hand out one block twice.
    pools->Despawn(block, item);
    EXPECT_EQ(PoolOf(block).NumInactive(), 4);
    EXPECT_EQ(PoolOf(block).NumActive(), 0);
    Block& first = pools->Spawn<Block>(block, nullptr);
    Block& second = pools->Spawn<Block>(block, nullptr);
    EXPECT_NE(&first, &second);
}

TEST_F(MonoPoolsManagerTest, DespawningAnItemThatNoPoolSpawnedLogsAnErrorAndDestroysIt) {
    LogCapture logs;
    // Instantiate bypasses the manager, so the copy has no pool to return to. The reference is
    // kept to see it become empty once the frame has passed.
    Ref<Block> stray(&Instantiate<Block>(block));
    stray->DeSpawn();
    EXPECT_EQ(logs.Count(LogType::Error), 1u);
    EXPECT_TRUE(logs.Contains(LogType::Error, "which no pool spawned"));
    loop.Frame();
    EXPECT_FALSE(stray);
}

TEST_F(MonoPoolsManagerTest, ADestroyedItemIsNeverHandedOutAgain) {
    auto spawned = SpawnBlocks(4);
    Ref<Block> returned(spawned[0]);
    returned->DeSpawn();
    // One item dies while resting and one while spawned, because the two are taken out of
    // different counts.
    Object::Destroy(&returned->GetGameObject());
    Object::Destroy(&spawned[1]->GetGameObject());
    loop.Frame();
    ASSERT_FALSE(returned);
    EXPECT_EQ(PoolOf(block).NumActive(), 2) << "an item destroyed while spawned leaves the count";
    EXPECT_EQ(PoolOf(block).NumInactive(), 0);

    Ref<Block> next(&pools->Spawn<Block>(block, nullptr));
    EXPECT_TRUE(next);
    // Only two live items remain and both are spawned, so this spawn doubles the pool from 2 to 4
    // rather than from the original 4 to 8.
    EXPECT_EQ(PoolOf(block).NumTotal(), 4) << "the pool grew from the two items it still holds";
}

TEST_F(MonoPoolsManagerTest, AnItemMarkedForDestructionIsDeadAtOnceWithinTheFrame) {
    struct Case {
        const char* what;
        bool destroyComponent;  // else its game object
        bool despawnFirst;      // destroyed while resting, else while spawned and then returned
    };
    std::vector<std::unique_ptr<Prefab>> prefabs;
    for (const Case& c : {Case{"object while spawned", false, false}, Case{"component while spawned", true, false},
                          Case{"object while resting", false, true}}) {
        SCOPED_TRACE(c.what);
        // Pools are kept by template identity, so every case's template outlives the test.
        const Prefab& prefab = *prefabs.emplace_back(std::make_unique<Prefab>(
            std::string("Item ") + c.what, [](GameObject& root) { root.AddComponent<Other>(); }));
        Ref<Other> first(&pools->Spawn<Other>(prefab, nullptr));
        // The cast gives both branches the common base type, so that one Destroy call serves
        // either kind.
        Object* doomed = c.destroyComponent ? static_cast<Object*>(first.Get()) : &first->GetGameObject();
        if (c.despawnFirst) first->DeSpawn();
        Object::Destroy(doomed);
        // Still a valid call, because the marked object exists until the frame ends. The return
        // must notice the mark and not put the item back to rest.
        if (!c.despawnFirst) first->DeSpawn();
        Ref<Other> second(&pools->Spawn<Other>(prefab, nullptr));
        EXPECT_NE(second.Get(), first.Get()) << "the doomed item is not handed out again";
        // Of the pool's 4 items one is doomed, which leaves 3: the second item spawned and 2
        // resting. The count must be right before the frame removes the object, and stay the same
        // after it.
        EXPECT_EQ(PoolOf(prefab).NumActive(), 1);
        EXPECT_EQ(PoolOf(prefab).NumInactive(), 2);
        loop.Frame();
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
        EXPECT_EQ(PoolOf(prefab).NumActive(), 1) << "its death is not counted twice";
        EXPECT_EQ(PoolOf(prefab).NumTotal(), 3);
    }
}

TEST_F(MonoPoolsManagerTest, DisposingDestroysTheRestingItemsAndTheRootsButLeavesSpawnedOnes) {
    LogCapture logs;
    auto& parent = GameObject::Create("Parent");
    // Its parent lies outside the pool's root, so destroying the roots does not take this item
    // along.
    Ref<Block> spawned(&pools->Spawn<Block>(block, &parent.GetTransform()));
    Ref<GameObject> root(pools->PoolsRoot());
    trace.clear();
    pools->Dispose();
    // These are the three resting items out of four. They were never spawned, and no despawned
    // hook runs for them.
    EXPECT_EQ(trace, (std::vector<std::string>{"destroyed", "destroyed", "destroyed"}));
    loop.Frame();
    EXPECT_FALSE(root);
    ASSERT_TRUE(spawned);

    spawned->DeSpawn();
    loop.Frame();
    EXPECT_FALSE(spawned) << "an item whose pool is gone has nowhere to go back to";
    // Unlike a stray copy, an item that outlives its pool is destroyed without an error in the
    // log.
    EXPECT_EQ(logs.Count(LogType::Error), 0u);
}

TEST_F(MonoPoolsManagerTest, PreparingAPoolMakesItsItemsOnce) {
    pools->TryPreparePoolForPrefab(block);
    // The second call finds the pool already there; another batch would raise the resting count
    // above 4.
    pools->TryPreparePoolForPrefab(block);
    EXPECT_EQ(PoolOf(block).NumInactive(), 4);
    EXPECT_EQ(PoolOf(block).NumActive(), 0);
}

TEST_F(MonoPoolsManagerTest, ABoundSettingsProviderChoosesThePoolSettings) {
    // The provider is bound in a child container together with a manager of its own, so the
    // fixture's manager keeps the default size.
    Container module(&container);
    module.BindInterfacesTo<TwoItemsProvider>().AsSingle();
    module.BindInterfacesAndSelfTo<MonoPoolsManager>().AsSingle();
    auto& modulePools = module.Resolve<MonoPoolsManager>();
    modulePools.TryPreparePoolForPrefab(block);
    EXPECT_EQ(modulePools.FindPool(block)->NumTotal(), 2);
}

TEST_F(MonoPoolsManagerTest, AnItemThatAsksForItHasEveryComponentOfItsObjectInjectedWhenMade) {
    // Bound before the first spawn, because the items are injected as they are made.
    container.Bind<Dependency>().AsSingle();
    Dependency& dependency = container.Resolve<Dependency>();
    auto withParts = [](bool asks) {
        return [asks](GameObject& root) {
            AddInjectedComponent<InjectedItem>(root, asks);
            AddInjectedComponent<InjectedPart>(root);
            AddInjectedComponent<InjectedPart>(GameObject::Create("Child", &root.GetTransform()));
        };
    };
    // Pools are kept per template object, so each case has its own.
    const Prefab asking{"Asking", withParts(true)};
    const Prefab notAsking{"NotAsking", withParts(false)};
    for (bool asks : {true, false}) {
        SCOPED_TRACE(asks ? "asks to be injected" : "does not ask");
        auto& item = pools->Spawn<InjectedItem>(asks ? asking : notAsking, nullptr);
        Transform& poolRoot = *item.GetTransform().Parent();
        ASSERT_EQ(poolRoot.ChildCount(), 4);
        // Looks at all four items and not just the spawned one, since the resting ones must be
        // injected too. On each it checks the root's two components and the one on the child.
        for (int i = 0; i < poolRoot.ChildCount(); ++i) {
            GameObject& made = poolRoot.GetChild(i).GetGameObject();
            Dependency* expected = asks ? &dependency : nullptr;
            EXPECT_EQ(made.GetComponent<InjectedItem>()->Injected, expected);
            EXPECT_EQ(made.GetComponent<InjectedPart>()->Injected, expected);
            EXPECT_EQ(made.GetTransform().GetChild(0).GetGameObject().GetComponent<InjectedPart>()->Injected, expected);
        }
    }
}

TEST_F(MonoPoolsManagerTest, AnItemThatAsksToBeInjectedByAManagerWithoutAContainerIsAWiringError) {
    // Construct is not called, so this manager has no container to inject from, and the spawn
    // throws instead of handing out an item without its dependency.
    MonoPoolsManager unconstructed;
    Prefab prefab{"Injected", [](GameObject& root) { AddInjectedComponent<InjectedItem>(root, true); }};
    EXPECT_THROW((void)unconstructed.Spawn<InjectedItem>(prefab, nullptr), std::logic_error);
}

TEST_F(MonoPoolsManagerTest, SpawningAsTheWrongTypeIsAWiringError) {
    EXPECT_THROW((void)pools->Spawn<Other>(block, nullptr), std::logic_error);
    // The failed spawn must not leave an item counted as handed out. The pool itself exists by
    // now, which is why PoolOf can be used.
    EXPECT_EQ(PoolOf(block).NumActive(), 0);
}

TEST_F(MonoPoolsManagerTest, AParticleEffectPlaysWhenSpawnedAndReturnsItselfWhenItStops) {
    Prefab vfx{"Sparks", [](GameObject& root) {
                   auto& particles = root.AddComponent<ParticleSystem>();
                   particles.SetDuration(0.5f);
                   particles.SetStartLifetime(0.5f);
                   root.AddComponent<PoolableParticleVfx>();
               }};
    auto& effect = pools->Spawn<PoolableParticleVfx>(vfx, nullptr);
    EXPECT_TRUE(effect.GetComponent<ParticleSystem>()->IsPlaying());
    // Half a second of emission plus half a second of particle life ends by about one second, or
    // 60 frames. At frame 30 the effect is still out; at frame 70 it has stopped and gone back
    // without any DeSpawn call from the test.
    loop.Frames(30);
    EXPECT_TRUE(effect.IsSpawned());
    loop.Frames(40);
    EXPECT_FALSE(effect.IsSpawned());
    EXPECT_EQ(PoolOf(vfx).NumInactive(), 4);
}

}  // namespace
}  // namespace landrix
