/*
 * Checks a pool that builds its elements from a prefab under its own transform and lends them out.
 * The fixture sets up a frame loop, a scene and an inactive prefab, and MakePool adds and
 * initializes a pool of the asked size. An element's active state doubles as its loan state: an
 * inactive live one may be handed out, and handing it out activates it.
 */
#include "core/Core/Utility/Pools/BaseSimpleObjectPool.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class FloatingText : public PoolElement {};

class SimplePoolTest : public ::testing::Test {
protected:
    SimplePoolTest() { scenes.CreateScene("Level"); }

    BaseSimpleObjectPool<FloatingText>& MakePool(int size) {
        auto& pool = GameObject::Create("Texts").AddComponent<BaseSimpleObjectPool<FloatingText>>(size, text);
        pool.Initialize();
        return pool;
    }

    testing::ManualLoop loop;
    SceneManager scenes;
    // Stored inactive, so that its instances are available.
    Prefab text{"Text", [](GameObject& root) {
                    root.AddComponent<FloatingText>();
                    root.SetActive(false);
                }};
};

TEST_F(SimplePoolTest, HandsOutInactiveLiveElementsInOrderAndNeverGrows) {
    auto& pool = MakePool(3);
    const auto elements = pool.PoolElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->GetTransform().Parent(), &pool.GetTransform());

    elements[1]->GetGameObject().SetActive(true);
    // Index 1 now counts as taken and index 0 is gone once the frame has run, so index 2 is the
    // one element left to give.
    Object::Destroy(&elements[0]->GetGameObject());
    loop.Frame();

    FloatingText* element = nullptr;
    ASSERT_TRUE(pool.TryGetPoolElement(element));
    EXPECT_EQ(element, elements[2].Get()) << "the destroyed and the active elements are skipped";
    EXPECT_TRUE(element->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pool.TryGetPoolElement(element));
    EXPECT_EQ(element, nullptr);
    // Two of three children remain: the pool makes no replacement for the destroyed one.
    EXPECT_EQ(pool.GetTransform().ChildCount(), 2);
}

TEST_F(SimplePoolTest, AnElementDestroyedByCodeGoesBackToItsPool) {
    auto& pool = MakePool(1);
    FloatingText* element = nullptr;
    ASSERT_TRUE(pool.TryGetPoolElement(element));
    // Destroy on the element deactivates its object instead of removing it, so this pointer stays
    // usable and the pool of one can lend it again.
    element->Destroy();
    EXPECT_FALSE(element->GetGameObject().ActiveSelf());
    FloatingText* again = nullptr;
    ASSERT_TRUE(pool.TryGetPoolElement(again));
    EXPECT_EQ(again, element);
}

TEST_F(SimplePoolTest, DisposingDestroysEveryElement) {
    auto& pool = MakePool(2);
    const auto elements = pool.PoolElements();
    pool.Dispose();
    loop.Frame();
    EXPECT_FALSE(elements[0]);
    EXPECT_FALSE(elements[1]);
}

}  // namespace
}  // namespace landrix
