/*
 * Checks ray casts against box and sphere colliders: which are hit, in what order, and with what
 * point, normal and distance. Rays come from a camera's screen point or are built by hand, and
 * small boxes are placed so that the expected numbers can be worked out from position, scale and
 * rotation. Layer names are static state shared by the tests, so the fixture sets them before each
 * test and replaces them afterwards.
 */
#include "engine/scene/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SphereCollider.h"
#include "engine/ui/Screen.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

constexpr int FigureLayer = 8;
constexpr int BoardLayer = 9;

class PhysicsTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        Screen::Reset();
        scenes.CreateScene("Main");
        LayerMask::SetLayerName(FigureLayer, "Figure");
        LayerMask::SetLayerName(BoardLayer, "Board");
    }
    void TearDown() override {
        LayerMask::SetLayerName(FigureLayer, "");
        LayerMask::SetLayerName(BoardLayer, "");
    }

    // The collider keeps its default size, a cube of side 1 around the object, so a box at height
    // 0 has its top at 0.5.
    static BoxCollider& MakeBox(const char* name, Vec3 position, int layer) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<BoxCollider>();
    }
    // Keeps the order of the hits, so comparing names also checks that nearer colliders come
    // first.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.collider->Name());
        return names;
    }
};

TEST_F(PhysicsTest, ARayFromAScreenPointHitsTheNearestColliderOnTheMaskAndMissesOnAnotherLayer) {
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPositionAndRotation({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    Camera& camera = cameraObject.AddComponent<Camera>();
    MakeBox("Board", {0, 3, 0}, BoardLayer);
    MakeBox("Near", {0, 0, 0}, FigureLayer);
    MakeBox("Far", {0, -4, 0}, FigureLayer);
    MakeBox("Aside", {6, 0, 0}, FigureLayer);

    // The screen's centre looks straight down the y axis. Board's top is at 3.5, Near's at 0.5 and
    // Far's at -3.5, while Aside begins at x = 5.5 and is missed.
    const Ray ray = camera.ScreenPointToRay({540, 960, 0});
    const int figures = LayerMask::GetMask({"Figure"});
    RaycastHit hit;
    // Board is closer but not on the mask, so the ray passes through it. ASSERT keeps the checks
    // below from reading an unfilled hit.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 999, figures));
    EXPECT_EQ(hit.collider->Name(), "Near");
    EXPECT_EQ(hit.point, Vec3(0, 0.5f, 0));
    EXPECT_EQ(hit.normal, Vec3(0, 1, 0));
    // Distance counts from the ray's origin on the near plane, not from the camera: 10 - near -
    // 0.5.
    EXPECT_NEAR(hit.distance, 9.5f - camera.NearClipPlane(), 1e-4f);
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 999, figures)), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Board", "Near", "Far"}));

    EXPECT_FALSE(Physics::Raycast(ray, 999, LayerMask::GetMask({"Water"})));
    EXPECT_FALSE(Physics::Raycast(ray, 5, figures)) << "beyond the distance";
    // A name that no layer has adds no bit to the mask.
    EXPECT_EQ(LayerMask::GetMask({"Nowhere"}), 0);
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsOnAnyOfTheThirtyTwoLayersAreHit) {
    // Layer 31 is the top bit of a 32-bit mask, which is the sign bit in an int, so a mask must
    // not be judged by being greater than zero.
    BoxCollider& top = MakeBox("Top", {0, 0, 0}, 31);
    BoxCollider& below = MakeBox("Below", {0, -3, 0}, 31);
    const Ray down({0, 5, 0}, {0, -1, 0});
    EXPECT_EQ(Names(Physics::RaycastAll(down, 99, LayerMask::Bit(31))),
              (std::vector<std::string>{"Top", "Below"}));
    // The collider below takes over at once; no frame is needed for a switched-off collider to
    // stop being hit.
    top.SetEnabled(false);
    EXPECT_EQ(Names(Physics::RaycastAll(down, 99, LayerMask::Bit(31))), (std::vector<std::string>{"Below"}));
    below.GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, 99, LayerMask::Bit(31)));
    EXPECT_EQ(LayerMask::Bit(-1), LayerMask::Bit(31)) << "an unknown name's layer -1 wraps to 31";
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformAndIgnoreRaysStartingInside) {
    BoxCollider& box = MakeBox("Turned", {10, 0, 0}, 0);
    box.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    box.GetTransform().SetLocalScale({2, 1, 2});
    // The centre is in local space. Scaled by 1 in y and unaffected by the turn about y, it puts
    // the box's middle at (10, 1, 0) and its top at 1.5.
    box.SetCenter({0, 1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({10, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.point, Vec3(10, 1.5f, 0));
    EXPECT_EQ(hit.normal, Vec3(0, 1, 0));
    // Across the turned box: its corner reaches sqrt(2) along x from its centre.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1, 0}, {1, 0, 0}), hit));
    // The scale of 2 gives half sides of 1, so the corner is about 1.414 from the middle and the
    // hit about 8.586 along the ray.
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4f);
    // Starts at the box's very middle; the face where the ray leaves does not count as a hit.
    EXPECT_FALSE(Physics::Raycast(Ray({10, 1, 0}, {1, 0, 0}))) << "from inside";

    GameObject& ball = GameObject::Create("Ball");
    ball.GetTransform().SetPosition({0, 0, 20});
    // A sphere stays round under uneven scale. Although z is scaled by 1, the radius is 1.5 along
    // it too, so the hit is at 20 - 1.5 = 18.5 and not 19.5.
    ball.GetTransform().SetLocalScale({1, 3, 1});
    ball.AddComponent<SphereCollider>();
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->Name(), "Ball");
    EXPECT_NEAR(hit.distance, 18.5f, 1e-4f) << "radius 0.5 times the largest scale 3";
    EXPECT_EQ(hit.normal, Vec3(0, 0, -1));
}

}  // namespace
}  // namespace landrix
