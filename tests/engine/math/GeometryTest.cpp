/*
 * Checks planes, boxes, rays and rectangles against values worked out by hand. Each test builds
 * its own shapes and shares no state with the others, so they can run in any order. The ray tests
 * walk tables of cases that pair an expected hit or miss with a distance. Boundary cases matter
 * most here, because a box counts its faces as inside while a rectangle leaves out its maximum
 * edges.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathPrinters.h"

namespace landrix {
namespace {

TEST(GeometryTest, ARayCastOntoAPlaneFindsTheDistanceAhead) {
    // This is the plane y = 2 facing up, so a ray falling from y = 10 meets it after 8 units.
    Plane ground(Vec3::up, Vec3(0, 2, 0));
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // Distances are in world units even for a direction that is not unit length: (0, -1, 1) drops
    // 3 along a 45-degree slope, giving 3 * sqrt(2) = 4.2426. A ray that starts on the plane is
    // not a hit.
    const Case cases[] = {
        {Ray(Vec3(0, 10, 0), Vec3::down), true, 8.0f}, {Ray(Vec3(1, 5, 1), Vec3(0, -1, 1)), true, 4.2426405f},
        {Ray(Vec3(0, 10, 0), Vec3::up), false, -8.0f}, {Ray(Vec3(0, 10, 0), Vec3::right), false, 0.0f},
        {Ray(Vec3(0, 2, 0), Vec3::down), false, 0.0f},
    };
    for (const Case& c : cases) {
        // The odd starting value shows that Raycast writes the distance on a miss too: -8 for a
        // plane behind the ray, 0 for a parallel one.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.ray.origin.y;
        EXPECT_FLOAT_EQ(enter, c.enter) << c.ray.origin.y;
    }
    float enter = 0;
    ASSERT_TRUE(ground.Raycast(Ray(Vec3(3, 7, -1), Vec3(1, -1, 0)), enter));
    EXPECT_EQ(Ray(Vec3(3, 7, -1), Vec3(1, -1, 0)).GetPoint(enter), Vec3(8, 2, -1));
}

TEST(GeometryTest, APlaneMeasuresSignedDistancesOnTheSideItsNormalFaces) {
    // The normal of length 2 is normalized, and distance is minus the dot of normal and point, so
    // -5. A point at z = 8 then measures 8 - 5 = 3.
    Plane p(Vec3(0, 0, 2), Vec3(0, 0, 5));
    EXPECT_EQ(p.normal, Vec3::forward);
    EXPECT_FLOAT_EQ(p.distance, -5.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vec3(1, 1, 8)), 3.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vec3(1, 1, 2)), -3.0f);
    EXPECT_TRUE(p.GetSide(Vec3(0, 0, 6)));
    EXPECT_FALSE(p.GetSide(Vec3(0, 0, 4)));
    EXPECT_TRUE(p.SameSide(Vec3(0, 0, 1), Vec3(9, 9, 2)));
    EXPECT_FALSE(p.SameSide(Vec3(0, 0, 1), Vec3(0, 0, 9)));
    EXPECT_EQ(p.ClosestPointOnPlane(Vec3(4, -3, 11)), Vec3(4, -3, 5));
    EXPECT_FLOAT_EQ(p.flipped().GetDistanceToPoint(Vec3(1, 1, 8)), -3.0f);
    // The order of the points decides the facing: the normal follows (b - a) x (c - a), so
    // swapping the last two flips it.
    Plane fromPoints(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0));
    EXPECT_EQ(fromPoints.normal, Vec3::up);
    EXPECT_EQ(Plane(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)).normal, Vec3::down);
}

TEST(GeometryTest, BoundsContainTheirFacesAndClampPointsOntoThemselves) {
    // The arguments are centre and full size, so the box reaches 1, 2 and 3 from its centre.
    Bounds box(Vec3(1, 1, 1), Vec3(2, 4, 6));
    EXPECT_EQ(box.min(), Vec3(0, -1, -2));
    EXPECT_EQ(box.max(), Vec3(2, 3, 4));
    EXPECT_EQ(box.size(), Vec3(2, 4, 6));
    EXPECT_TRUE(box.Contains(Vec3(2, 3, 4)));
    EXPECT_TRUE(box.Contains(Vec3(0, -1, -2)));
    EXPECT_FALSE(box.Contains(Vec3(2.01f, 0, 0)));
    // Each axis is clamped alone: x 5 to 2, z -10 to -2, y unchanged. The gaps of 3 and 8 give the
    // squared distance below.
    EXPECT_EQ(box.ClosestPoint(Vec3(5, 0, -10)), Vec3(2, 0, -2));
    EXPECT_EQ(box.ClosestPoint(Vec3(1, 2, 3)), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(box.SqrDistance(Vec3(5, 0, -10)), 9.0f + 64.0f);
    // This box starts at x = 2, so the two share only a face, which still counts; the next one
    // starts at 2.5.
    EXPECT_TRUE(box.Intersects(Bounds(Vec3(3, 1, 1), Vec3(2, 2, 2))));
    EXPECT_FALSE(box.Intersects(Bounds(Vec3(3.5f, 1, 1), Vec3(2, 2, 2))));

    // An empty box at the origin keeps the origin inside as it grows.
    Bounds grown(Vec3::zero, Vec3::zero);
    grown.Encapsulate(Vec3(2, -1, 0));
    grown.Encapsulate(Bounds(Vec3(0, 0, 5), Vec3(2, 2, 2)));
    EXPECT_EQ(grown.min(), Vec3(-1, -1, 0));
    EXPECT_EQ(grown.max(), Vec3(2, 1, 6));
    // Expand adds to the full size, so 2 moves each face out by 1.
    grown.Expand(2.0f);
    EXPECT_EQ(grown.min(), Vec3(-2, -2, -1));
}

TEST(GeometryTest, ARayMeetsABoxWhereItEnters) {
    Bounds box(Vec3(0, 0, 10), Vec3(2, 2, 2));
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // A ray starting inside hits at 0. The diagonal one reaches x = -1 and z = 9 together after 4
    // steps of (1, 0, 1), which is 4 * sqrt(2) = 5.6569.
    const Case cases[] = {
        {Ray(Vec3::zero, Vec3::forward), true, 9.0f},
        {Ray(Vec3(0, 0, 10), Vec3::right), true, 0.0f},
        {Ray(Vec3::zero, Vec3::back), false, 0.0f},
        {Ray(Vec3(0, 2, 0), Vec3::forward), false, 0.0f},
        {Ray(Vec3(-5, 0, 5), Vec3(1, 0, 1)), true, 5.6568542f},
        {Ray(Vec3(0, 0, 20), Vec3::back), true, 9.0f},
    };
    for (const Case& c : cases) {
        float distance = 0.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.ray.origin.x << "," << c.ray.origin.z;
        // On a miss the distance is not part of what is checked, so those rows just hold 0.
        if (c.hit) {
            EXPECT_FLOAT_EQ(distance, c.distance);
        }
    }
}

TEST(GeometryTest, ARectContainsItsMinimumEdgesButNotItsMaximumOnes) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vec2(25, 40));
    EXPECT_TRUE(r.Contains(Vec2(10, 20)));
    EXPECT_FALSE(r.Contains(Vec2(40, 30)));
    EXPECT_FALSE(r.Contains(Vec2(20, 60)));
    EXPECT_TRUE(r.Contains(Vec3(39.9f, 59.9f, 100)));
    // This covers the same area as r but with negative width and height, so it contains points
    // only when the extra flag allows inverted rectangles.
    Rect inverted(40, 60, -30, -40);
    EXPECT_FALSE(inverted.Contains(Vec2(25, 40)));
    EXPECT_TRUE(inverted.Contains(Vec2(25, 40), true));
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
    EXPECT_TRUE(r.Overlaps(inverted, true));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    Rect edge = r;
    // Moving one edge keeps the opposite one: xMax stays 40, so the width grows from 30 to 40.
    edge.SetXMin(0);
    EXPECT_EQ(edge, Rect(0, 20, 40, 40));
    edge.SetYMax(100);
    EXPECT_EQ(edge.height, 80.0f);
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vec2(0.5f, 1)), Vec2(25, 60));
    // y = 0 lies below the rectangle and would map to -0.5, so the result is clamped to 0.
    EXPECT_EQ(Rect::PointToNormalized(r, Vec2(25, 0)), Vec2(0.5f, 0));
}

}  // namespace
}  // namespace landrix
