/*
 * Tests the parts of the map one by one, without the menu module: the forwarder that turns a tap
 * into clicks on the markers under it, the marker's completion animation, and the path line
 * through the levels. The scene is built by hand, with a camera at height 20 looking straight
 * down. Time advances in frames of 0.1 s, so waits can be counted in frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/MainMenu/Camera/MetaMapCameraStateProvider.h"
#include "Scripts/MainMenu/Map/ConnectLevelAreaLine.h"
#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/MapView.h"
#include "Scripts/MainMenu/Map/ThrowIPointerClickHandlerByRaycastFromCamera.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "support/ManualLoop.h"
#include "support/ScopedScreen.h"

namespace landrix {
namespace {

// A camera looking straight down on markers along its view, frames of 0.1 s.
class MapPiecesTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the scene exists before the
    // first object is created.
    MapPiecesTest() {
        auto& cameraObject = GameObject::Create("Camera");
        cameraObject.GetTransform().SetPosition(Vec3(0, 20, 0));
        cameraObject.GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
        camera = &cameraObject.AddComponent<Camera>();
        cameraState = &cameraObject.AddComponent<MetaMapCameraStateProvider>();
        cameraState->_worldCamera = camera;
    }

    // A marker with a 2 x 2 x 2 tap box at the height, counting its taps.
    LevelArea& Marker(const char* name, float height, int& taps) {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(Vec3(0, height, 0));
        // The box reaches 1 unit above and below the marker: at height 6 it spans 5 to 7, at
        // height 2 it spans 1 to 3.
        object.AddComponent<BoxCollider>().SetSize(Vec3(2, 2, 2));
        auto& area = object.AddComponent<LevelArea>();
        // The subscription is kept by the fixture so that counting lasts for the whole test. The
        // counter is held by reference and must outlive every tap.
        subscriptions.push_back(area.Clicked().Subscribe([&taps](const Unit&) { ++taps; }));
        return area;
    }

    ThrowIPointerClickHandlerByRaycastFromCamera& Forwarder(float ownColliderHeight = -1.0f) {
        auto& object = GameObject::Create("Forwarder");
        // A negative height, the default, means that the forwarder has no collider and nothing
        // stops its ray. From 0 upwards it gets a box at that height.
        if (ownColliderHeight >= 0.0f) {
            object.GetTransform().SetPosition(Vec3(0, ownColliderHeight, 0));
            object.AddComponent<BoxCollider>().SetSize(Vec3(2, 2, 2));
        }
        auto& forwarder = object.AddComponent<ThrowIPointerClickHandlerByRaycastFromCamera>();
        forwarder.Construct(*cameraState);
        return forwarder;
    }

    PointerEventData TapAtCentre(bool dragging = false) const {
        PointerEventData tap;
        // The middle of the 1080 x 1920 screen, so the ray runs straight down the axis on which
        // the markers are placed.
        tap.Position = Vec2(540, 960);
        tap.Dragging = dragging;
        return tap;
    }

    testing::ScopedScreen screen{1080, 1920};
    testing::ManualLoop loop{0.1};
    // Built on the loop above it, and the scene on this in turn, so the order of these members
    // matters.
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Map");
    Camera* camera = nullptr;
    MetaMapCameraStateProvider* cameraState = nullptr;
    std::vector<Subscription> subscriptions;
};

TEST_F(MapPiecesTest, ATapReachesEveryMarkerUnderItUpToTheForwardersOwnColliderAndNoneWhileDragging) {
    int upper = 0, lower = 0;
    Marker("Upper", 6, upper);
    Marker("Lower", 2, lower);
    auto& forwarder = Forwarder();
    PointerEventData drag = TapAtCentre(true);
    forwarder.OnPointerClick(drag);
    EXPECT_EQ(upper + lower, 0) << "a tap ending a drag was forwarded";
    PointerEventData tap = TapAtCentre();
    forwarder.OnPointerClick(tap);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);

    // Its own collider between the two: the ray's hits stop there.
    auto& blocked = Forwarder(4);
    blocked.OnPointerClick(tap);
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(lower, 1);
}

TEST_F(MapPiecesTest, TheCompletionWaitsForItsLongestEffectAndEndsQuietlyWhenTheMarkerGoes) {
    int taps = 0;
    LevelArea& area = Marker("Area", 0, taps);
    auto& blocked = GameObject::Create("Blocked", &area.GetTransform());
    auto& completed = GameObject::Create("Completed", &area.GetTransform());
    area._blockedIslandObjects = {&blocked};
    area._completedIslandObjects = {&completed};
    for (const float seconds : {0.5f, 1.0f}) {
        auto& effect = GameObject::Create("Vfx", &area.GetTransform()).AddComponent<ParticleSystem>();
        effect.SetDuration(seconds);
        area._completeVfx.push_back(&effect);
    }
    // Sets the look before completion, so that the swap of the two objects below can be seen.
    area.SetLevelIslandState(LevelState::Locked);
    EXPECT_TRUE(blocked.ActiveSelf());
    EXPECT_FALSE(completed.ActiveSelf());

    Task<> playing = area.PlayLevelCompletedAnimation({});
    // No frame has run yet: the islands swap and both effects start within the call itself, and
    // only the end is waited for.
    EXPECT_FALSE(blocked.ActiveSelf());
    EXPECT_TRUE(completed.ActiveSelf());
    EXPECT_TRUE(area._completeVfx[0]->IsPlaying());
    EXPECT_TRUE(area._completeVfx[1]->IsPlaying());
    // 0.8 s is past the 0.5 s effect but short of the 1 s one. Four more frames make 1.2 s, past
    // both.
    loop.Frames(8);
    EXPECT_FALSE(playing.IsCompleted()) << "it did not wait for the longest effect";
    loop.Frames(4);
    EXPECT_TRUE(playing.IsCompleted());

    Task<> interrupted = area.PlayLevelCompletedAnimation({});
    loop.Frame();
    // The marker goes one frame into the wait. The task must still complete, without an error, or
    // whoever awaits it would hang or fail. The area must not be touched from here on.
    Object::Destroy(&area.GetGameObject());
    loop.Frames(2);
    EXPECT_TRUE(interrupted.IsCompleted());
    EXPECT_FALSE(interrupted.IsFaulted()) << "the marker's destruction ended the wait with an error";
}

TEST_F(MapPiecesTest, AMarkerWithoutEffectsCompletesAtOnce) {
    int taps = 0;
    LevelArea& area = Marker("Area", 0, taps);
    // Effects and island objects are all empty lists here, so there is no longest effect to wait
    // for and nothing to swap.
    Task<> playing = area.PlayLevelCompletedAnimation({});
    loop.Frames(2);
    EXPECT_TRUE(playing.IsCompleted());
    EXPECT_FALSE(playing.IsFaulted());
}

// The path runs through the passed levels and the current one, never past the last area.
TEST_F(MapPiecesTest, ThePathHasAPointForEveryPassedLevelAndTheCurrentOne) {
    struct Case {
        int passed;
        int points;
    };
    // The count is passed + 1, limited to the 4 areas: 0 gives 1, 2 gives 3, while 4 and 9 both
    // give 4.
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{4, 4}, Case{9, 4}}) {
        CommonProfile common;
        common.LevelsPassedCount.SetValue(c.passed);
        auto& root = GameObject::Create("Map");
        auto& map = root.AddComponent<MapView>();
        for (int i = 0; i < 4; ++i) {
            auto& area = GameObject::Create("Area", &root.GetTransform()).AddComponent<LevelArea>();
            // Areas stand 3 units apart, so the last point tells which area the path ends at: with
            // 3 points it lies at z = 6, on area 2.
            area.GetTransform().SetPosition(Vec3(0, 0, 3.0f * static_cast<float>(i)));
            map._levels.push_back(&area);
        }
        auto& line = GameObject::Create("Path", &root.GetTransform()).AddComponent<LineRenderer>();
        auto& connect = root.AddComponent<ConnectLevelAreaLine>();
        connect._lineRenderer = &line;
        connect._mapView = &map;
        connect.Construct(common);
        // The line is read after one frame, which gives the component the chance to fill it.
        loop.Frame();
        EXPECT_EQ(line.PositionCount(), c.points) << "passed " << c.passed;
        EXPECT_EQ(line.GetPosition(c.points - 1), Vec3(0, 0, 3.0f * static_cast<float>(c.points - 1)));
        // The map is destroyed, and a frame run, while the profile handed to the line component is
        // still alive, since the profile ends with this pass of the loop. It also keeps the maps
        // of two cases from standing side by side.
        Object::Destroy(&root);
        loop.Frame();
    }
}

}  // namespace
}  // namespace landrix
