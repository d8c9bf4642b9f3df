/*
 * A capture by ScreenBlur runs here against real cameras and a snapshot source that the test
 * completes by hand, so the culling masks can be read both while the capture waits and after it
 * has ended. BlurFixture stacks two cameras on a base camera and hands only the base to the
 * service, through the history. A capture takes the UI bit out of the masks, requests a snapshot
 * and waits for its task; however that task ends, the masks must come back. The last test covers
 * how a texture that was handed out is matched when it is released.
 */
#include "core/Core/UI/Helpers/ScreenBlur.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/Log.h"
#include "engine/async/CompletionSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "support/FixedBaseCameraHistory.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// A snapshot the test completes by hand; it gives up when its token is cancelled.
struct ScriptedSnapshot final : IScreenSnapshot {
    Task<std::shared_ptr<Texture>> TakeSnapshot(SnapshotSettings given, CancellationToken token) override {
        settings = given;
        // A new source per request: the one of an earlier call may already be completed and could
        // not be completed again.
        pending = CompletionSource<std::shared_ptr<Texture>>();
        // The callback works on a copy of the source, so `pending` has to be assigned before this
        // line, and the copy must share its state for the returned task to end.
        cancelled = token.Register([source = pending] { source.TrySetCanceled(); });
        ++requests;
        return pending.GetTask();
    }
    CompletionSource<std::shared_ptr<Texture>> pending;
    Subscription cancelled;
    SnapshotSettings settings;
    int requests = 0;
};

// Single bits: Ui is 32, World is 1, Effects is 256. The base camera's World | Ui is 33, and
// taking Ui out leaves 1.
constexpr int Ui = 1 << 5;
constexpr int World = 1 << 0;
constexpr int Effects = 1 << 8;

// A module's base camera with two stacked cameras: the system camera renders only the UI, the
// effects camera never does.
struct BlurFixture {
    testing::ManualLoop loop;
    SceneManager scenes;
    testing::FixedBaseCameraHistory history;
    ScriptedSnapshot snapshot;
    // Declared after the history and the snapshot it is constructed with, so it is destroyed
    // before them.
    ScreenBlur blur;
    Camera* base = nullptr;
    Camera* system = nullptr;
    Camera* effects = nullptr;

    BlurFixture() {
        scenes.CreateScene("Test");
        base = &GameObject::Create("Main").AddComponent<Camera>();
        system = &GameObject::Create("System").AddComponent<Camera>();
        effects = &GameObject::Create("Effects").AddComponent<Camera>();
        base->SetCullingMask(World | Ui);
        system->SetCullingMask(Ui);
        effects->SetCullingMask(Effects);
        // The history below gets only the base camera; the other two are tied to it through this
        // stack.
        base->AddToCameraStack(*system);
        base->AddToCameraStack(*effects);
        history.camera = base;
        blur.Construct(history, &snapshot);
    }

    // Base, system, effects: the same order as in the expected vectors below.
    std::vector<int> Masks() const { return {base->CullingMask(), system->CullingMask(), effects->CullingMask()}; }
};

const std::vector<int> Original{World | Ui, Ui, Effects};
// The system camera drops to 0 because Ui was its only bit; 256 has no Ui bit, so the effects
// camera keeps its mask.
const std::vector<int> WithoutUi{World, 0, Effects};

TEST(ScreenBlur, TakesTheUiOutOfTheCamerasUntilTheSnapshotIsTaken) {
    BlurFixture f;
    // No frame is run before the checks, so the call itself must clear the masks and reach the
    // snapshot request.
    auto capture = f.blur.CaptureScreenshotAndBlurIt();
    EXPECT_EQ(f.Masks(), WithoutUi);
    EXPECT_EQ(f.snapshot.settings.BlurFactor, 1);
    EXPECT_EQ(f.snapshot.settings.BlurIterations, 2);
    EXPECT_EQ(f.snapshot.settings.ReductionRate, 2);
    EXPECT_EQ(f.snapshot.settings.Filter, FilterMode::Bilinear);

    auto texture = std::make_shared<Texture>(4, 4);
    // Completing the source must resume the capture inline, since IsCompleted is checked with no
    // frame in between.
    f.snapshot.pending.TrySetResult(texture);
    ASSERT_TRUE(capture.IsCompleted());
    EXPECT_EQ(capture.GetResult(), texture);
    EXPECT_EQ(f.Masks(), Original);
}

// Every way a capture can end gives the cameras their masks back.
TEST(ScreenBlur, RestoresTheMasksOnEveryWayTheCaptureEnds) {
    struct Case {
        const char* name;
        std::function<void(BlurFixture&, CancellationTokenSource&)> end;
    };
    const Case cases[] = {
        {"no texture", [](BlurFixture& f, CancellationTokenSource&) { f.snapshot.pending.TrySetResult(nullptr); }},
        {"the snapshot fails",
         [](BlurFixture& f, CancellationTokenSource&) {
             f.snapshot.pending.TrySetException(std::make_exception_ptr(std::runtime_error("no frame")));
         }},
        {"cancelled midway", [](BlurFixture&, CancellationTokenSource& cts) { cts.Cancel(); }},
        {"the service ends", [](BlurFixture& f, CancellationTokenSource&) { f.blur.Dispose(); }},
        {"a stacked camera dies",
         [](BlurFixture& f, CancellationTokenSource&) {
             // The destruction takes effect at the frame's end, so the frame has to run before the
             // snapshot completes; the masks are then restored with one camera of the stack gone.
             // The pointer is cleared so that the loop below skips that camera.
             Object::Destroy(&f.effects->GetGameObject());
             f.effects = nullptr;
             f.loop.Frame();
             f.snapshot.pending.TrySetResult(nullptr);
         }},
    };
    for (const auto& c : cases) {
        // A fresh fixture per case, so each starts from the original masks and a capture of its
        // own.
        BlurFixture f;
        CancellationTokenSource cts;
        auto capture = f.blur.CaptureScreenshotAndBlurIt(cts.Token());
        c.end(f, cts);
        EXPECT_TRUE(capture.IsCompleted()) << c.name;
        EXPECT_EQ(f.base->CullingMask(), World | Ui) << c.name;
        EXPECT_EQ(f.system->CullingMask(), Ui) << c.name;
        if (f.effects) {
            EXPECT_EQ(f.effects->CullingMask(), Effects) << c.name;
        }
    }
}

TEST(ScreenBlur, WithoutASnapshotEffectACaptureGivesNone) {
    BlurFixture f;
    // Constructing again replaces the fixture's snapshot with none. The capture must then complete
    // at once with a null texture rather than wait.
    f.blur.Construct(f.history, nullptr);
    auto capture = f.blur.CaptureScreenshotAndBlurIt();
    ASSERT_TRUE(capture.IsCompleted());
    EXPECT_EQ(capture.GetResult(), nullptr);
    EXPECT_EQ(f.Masks(), Original);
}

TEST(ScreenBlur, ReleasingATextureThatWasNotHandedOutIsLogged) {
    BlurFixture f;
    auto capture = f.blur.CaptureScreenshotAndBlurIt();
    auto texture = std::make_shared<Texture>(2, 2);
    f.snapshot.pending.TrySetResult(texture);
    {
        // The inner scope ends this log capture before the next one starts.
        LogCapture log;
        f.blur.Release(texture);
        EXPECT_EQ(log.Count(LogType::Error), 0u);
    }
    LogCapture log;
    // Same size but a different object, so the match has to be by identity.
    f.blur.Release(std::make_shared<Texture>(2, 2));
    EXPECT_TRUE(log.Contains(LogType::Error, "Trying to release unexpected blur texture"));
    // The handed-out texture is forgotten either way, so releasing it again is unexpected too.
    log.Clear();
    f.blur.Release(texture);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace landrix
