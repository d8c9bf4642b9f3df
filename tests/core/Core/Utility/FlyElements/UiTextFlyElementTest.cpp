/*
 * Runs pooled texts through a whole flight: start to middle, a rest, then on to a target, with a
 * scale change on each leg. The fixture builds the pool and element by hand on a manually stepped
 * loop, so positions and callbacks can be checked at known frames. Each test must call Initialize
 * before a Play takes effect, and Dispose ends flights and waiting plays alike.
 */
#include "core/Core/Utility/FlyElements/UiTextFlyElement.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

constexpr int FramesToCenter = 30;  // half a second at 60 frames a second
constexpr int FramesResting = 15;
constexpr int FramesToTarget = 30;

// Three pooled texts flying from the bottom to the middle of the screen and into a counter.
struct FlyFixture {
    testing::ManualLoop loop;
    SceneManager scenes;
    // The template is inactive, so a resting copy is not counted by Flying, which goes by the
    // active flag.
    Prefab textTemplate{"FlyText", [](GameObject& root) {
                            root.AddComponent<RectTransform>();
                            auto& text = root.AddComponent<Text>();
                            root.AddComponent<TextPoolObj>()._text = &text;
                            root.SetActive(false);
                        }};
    UiTextFlyConfig config;
    Transform* target = nullptr;
    TextSimplePool* pool = nullptr;
    UiTextFlyElement* element = nullptr;
    const Vec3 start{100, 50, 0};
    const Vec3 middle{540, 960, 0};

    FlyFixture() {
        scenes.CreateScene("Test");
        // These durations match the frame constants above: 0.5 s is 30 frames and 0.25 s is 15.
        // Change both together, or the checks will look at the wrong moment of the flight.
        config._durationToScreenCenter = 0.5f;
        config._onScreenCenterDelay = 0.25f;
        config._durationToTarget = 0.5f;
        config._startScale = 0.5f;
        config._onScreenCenterScale = 1.5f;
        config._targetScale = 0.2f;
        auto& counter = GameObject::Create("Counter");
        counter.GetTransform().SetPosition(Vec3(1000, 1800, 0));
        target = &counter.GetTransform();
        auto& root = GameObject::Create("FlyTexts");
        pool = &root.AddComponent<TextSimplePool>(3, textTemplate);
        element = &root.AddComponent<UiTextFlyElement>();
        element->_config = &config;
        element->_pool = pool;
        element->_pointsFlyTarget = target;
    }

    void Play(std::function<void()> onFallback = {}, std::function<void()> onComplete = {},
              std::function<bool()> showConditions = {}) {
        // The start point is passed as a function, which the element calls itself, while the
        // middle is passed as a plain value.
        element->Play("+5", middle, std::move(onFallback), std::move(onComplete), [this] { return start; },
                      std::move(showConditions));
    }
    int Flying() const {
        int active = 0;
        // The reference is tested first because a pool element may already be destroyed, as it is
        // after Dispose.
        for (const auto& text : pool->PoolElements()) active += text && text->GetGameObject().ActiveSelf() ? 1 : 0;
        return active;
    }
    Transform& FirstText() const { return pool->PoolElements()[0]->GetTransform(); }
};

void ExpectNear(Vec3 actual, Vec3 expected, const char* when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << when;
    EXPECT_NEAR(actual.z, expected.z, 1e-2f) << when;
}

TEST(UiTextFlyElement, FliesGrowingToTheMiddleRestsAndShrinksIntoWhereTheTargetWas) {
    FlyFixture f;
    f.element->Initialize();
    int completed = 0;
    f.Play({}, [&] { ++completed; });
    // The first frame only takes a text from the pool and places it at the start, so the flight's
    // frames are counted from here.
    f.loop.Frame();
    ASSERT_EQ(f.Flying(), 1);
    Transform& text = f.FirstText();
    EXPECT_EQ(text.Position(), f.start);
    EXPECT_EQ(text.LocalScale(), Vec3::one * 0.5f);
    EXPECT_EQ(text.GetGameObject().GetComponent<Text>()->GetText(), "+5");

    const Vec3 landing = f.target->Position();
    f.target->SetPosition(Vec3(0, 0, 0));  // followed by nothing: the landing was read at the start
    // These 31 frames reach the middle with one to spare. The 13 that follow make 44, still inside
    // the rest that ends at 45, and the last 32 make 76, just past the landing at 75.
    f.loop.Frames(FramesToCenter + 1);
    ExpectNear(text.Position(), f.middle, "at the middle");
    ExpectNear(text.LocalScale(), Vec3::one * 1.5f, "grown");
    f.loop.Frames(FramesResting - 2);
    ExpectNear(text.Position(), f.middle, "resting");

    f.loop.Frames(FramesToTarget + 2);
    ExpectNear(text.Position(), landing, "landed");
    ExpectNear(text.LocalScale(), Vec3::one * 0.2f, "shrunk");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.Flying(), 0);
}

TEST(UiTextFlyElement, AnExhaustedPoolFallsBackAndAFinishedTextCanFlyAgainAtOnce) {
    FlyFixture f;
    f.element->Initialize();
    int fallbacks = 0;
    int completed = 0;
    // Counts the texts still flying as each completion runs. The expected 2, 1, 0 shows that a
    // text is put back before its own callback is called.
    std::vector<int> flyingWhenCompleted;
    for (int i = 0; i < 4; ++i) {
        f.Play([&] { ++fallbacks; }, [&] {
            ++completed;
            flyingWhenCompleted.push_back(f.Flying());
        });
    }
    f.loop.Frame();
    EXPECT_EQ(f.Flying(), 3);
    EXPECT_EQ(fallbacks, 1);

    // The text is back in the pool when its completion runs, so the completion may reuse it.
    f.config._onScreenCenterDelay = 0.0f;
    bool replayed = false;
    // This fifth play waits until a completion has been counted, when a text is free again. Its
    // start function runs only once it gets one, so replayed proves the reuse, and the unchanged
    // fallback count proves the pool was not found empty. It passes no completion, so completed
    // stays at 3.
    f.element->Play("+1", f.middle, {}, {}, [&] {
        replayed = true;
        return f.start;
    }, [&] { return completed > 0; });
    f.loop.Frames(FramesToCenter + FramesResting + FramesToTarget + 4);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(flyingWhenCompleted, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(replayed);
    EXPECT_EQ(fallbacks, 1);
}

TEST(UiTextFlyElement, WaitsForItsShowConditionsUntilDisposed) {
    FlyFixture f;
    f.element->Initialize();
    int callbacks = 0;
    bool ready = false;
    f.Play([&] { ++callbacks; }, [&] { ++callbacks; }, [&] { return ready; });
    f.Play([&] { ++callbacks; }, [&] { ++callbacks; }, [] { return false; });
    f.loop.Frames(5);
    // A play that is still waiting holds no text from the pool.
    EXPECT_EQ(f.Flying(), 0);
    ready = true;
    f.loop.Frame();
    EXPECT_EQ(f.Flying(), 1);

    // Disposing stops the one flying and the one still waiting: no callback, no text left.
    f.element->Dispose();
    f.loop.Frames(FramesToCenter + FramesResting + FramesToTarget + 4);
    EXPECT_EQ(callbacks, 0);
    // Dispose destroys the pooled texts as well, so the references themselves are empty.
    for (const auto& text : f.pool->PoolElements()) EXPECT_FALSE(text);
}

TEST(UiTextFlyElement, APlayBeforeInitializeOrAfterDisposeDoesNothing) {
    FlyFixture f;
    int callbacks = 0;
    // One counter serves as both fallback and completion, so zero means that neither was called.
    const auto count = [&] { ++callbacks; };
    f.Play(count, count);
    f.loop.Frames(3);
    f.element->Initialize();
    f.element->Dispose();
    f.Play(count, count);
    f.loop.Frames(3);
    EXPECT_EQ(callbacks, 0);

    // Initialized again, it plays again.
    f.element->Initialize();
    f.Play(count, count);
    f.loop.Frames(FramesToCenter + FramesResting + FramesToTarget + 4);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace landrix
