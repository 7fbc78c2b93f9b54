/*
 * Checks the camera's conversions between world, viewport and screen space, the rays it makes, and
 * how its setters limit bad values. Each camera test builds its own world and adds a camera to it,
 * and tests that depend on pixel sizes set the screen size first. The round trips only compare
 * conversions with each other, so other tests hold them against the projection matrix or against
 * numbers worked out by hand. An error made alike in both directions would pass the first kind but
 * not the second.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "tests/engine/render/render_test_support.h"

namespace eng {
namespace {

struct Pose {
    glm::vec3 position;
    glm::vec3 euler;
    int width, height;
    float fov;
};

// The poses mix wide and tall screens, a steep pitch and some roll, so a swapped axis or an
// inverted aspect ratio that the unrotated first pose might hide shows up in the others.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, 1280, 720, 60.0f},
    {{3, 2, -5}, {20, 45, 0}, 800, 600, 75.0f},
    {{-1, 10, 4}, {80, -120, 10}, 720, 1280, 43.0f},
    {{0, -3, 0}, {-30, 190, -5}, 2400, 1080, 90.0f},
};

// x and y are fractions of the view, but z is a distance in front of the camera in world units,
// not a 0 to 1 depth.
const glm::vec3 kViewportPoints[] = {
    {0.5f, 0.5f, 5.0f}, {0.1f, 0.9f, 2.0f}, {0.95f, 0.05f, 40.0f}, {0.3f, 0.6f, 0.5f}};

TEST(Camera, ViewportPointsRoundTripThroughTheWorld) {
    for (const Pose& pose : kPoses) {
        ScopedScreenSize screen(pose.width, pose.height);
        World world;
        Camera* cam = AddCamera(world, pose.position, pose.euler);
        cam->SetFieldOfView(pose.fov);
        for (const glm::vec3& v : kViewportPoints) {
            glm::vec3 point = cam->ViewportToWorldPoint(v);
            // The allowed error grows with depth, as float rounding does: 0.04 at z = 40, but
            // never below 0.001, which is what z = 0.5 gets.
            ExpectNear(cam->WorldToViewportPoint(point), v, 1e-3f * std::max(1.0f, v.z),
                       "viewport round trip");
            glm::vec3 s = cam->ViewportToScreenPoint(v);
            ExpectNear(cam->ScreenToWorldPoint(s), point, 1e-3f * std::max(1.0f, v.z), "screen round trip");
            // The ray through the point passes through the world point.
            Ray ray = cam->ScreenPointToRay(s);
            glm::vec3 toPoint = point - ray.origin;
            // With a unit direction, the dot product is the distance along the ray to the spot
            // nearest the point. That spot equals the point only if the ray runs through it, and a
            // positive distance rules out a ray facing away.
            float along = glm::dot(toPoint, ray.direction);
            EXPECT_GT(along, 0.0f);
            ExpectNear(ray.GetPoint(along), point, 2e-3f * std::max(1.0f, v.z), "ray passes the point");
        }
    }
}

TEST(Camera, WorldToScreenMatchesTheProjectionMatrix) {
    ScopedScreenSize screen(1000, 500);
    World world;
    Camera* cam = AddCamera(world, {1, 2, 3}, {15, 30, 0});
    const glm::vec3 points[] = {{1, 2, 10}, {4, 0, 8}, {-3, 5, 20}};
    for (const glm::vec3& p : points) {
        glm::vec4 clip = cam->ViewProjectionMatrix() * glm::vec4(p, 1.0f);
        // Dividing by w gives -1 to 1 on both axes, which the checks below map to pixels: 0
        // becomes 0.5, so x = 500 on this 1000 pixel wide screen. y is not flipped, so screen y
        // grows upward.
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        glm::vec3 s = cam->WorldToScreenPoint(p);
        EXPECT_NEAR(s.x, (ndc.x * 0.5f + 0.5f) * 1000.0f, 0.05f);
        EXPECT_NEAR(s.y, (ndc.y * 0.5f + 0.5f) * 500.0f, 0.05f);
    }
}

TEST(Camera, ScreenAxesFollowTheTransform) {
    ScopedScreenSize screen(1280, 720);
    World world;
    Camera* cam = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    // +X (the transform's right) lands right of centre, +Y above it.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 640.0f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 10}).y, 360.0f);
    // z is the distance in front of the camera; behind it is negative.
    EXPECT_NEAR(cam->WorldToScreenPoint({3, 4, 10}).z, 10.0f, 1e-4f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
    // Points in the camera plane stay finite.
    glm::vec3 edge = cam->WorldToScreenPoint({1, 0, 0});
    // The point has zero depth, so a plain perspective divide would give infinity here.
    EXPECT_TRUE(std::isfinite(edge.x) && std::isfinite(edge.y));
}

TEST(Camera, CentreRayStartsOnTheNearPlaneAlongForward) {
    ScopedScreenSize screen(640, 480);
    World world;
    Camera* cam = AddCamera(world, {2, 3, 4}, {30, 60, 0});
    cam->SetNearClipPlane(0.5f);
    Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    glm::vec3 forward = cam->GetTransform().Forward();
    ExpectNear(ray.direction, forward, 1e-5f);
    ExpectNear(ray.origin, glm::vec3(2, 3, 4) + forward * 0.5f, 1e-5f);
    // A corner direction is longer than the central one until it is normalised, so the corner
    // tests the unit length that distances along a ray rely on.
    EXPECT_NEAR(glm::length(cam->ViewportPointToRay({0.0f, 1.0f, 0.0f}).direction), 1.0f, 1e-5f);
}

TEST(Camera, FieldOfViewIsVerticalAndAspectComesFromItsRectangle) {
    ScopedScreenSize screen(1600, 900);
    World world;
    Camera* cam = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    cam->SetFieldOfView(60.0f);
    EXPECT_NEAR(cam->Aspect(), 16.0f / 9.0f, 1e-5f);
    // The top edge of the view is 30 degrees above the axis.
    Ray top = cam->ViewportPointToRay({0.5f, 1.0f, 0.0f});
    // The unrotated camera looks along +z, so atan2(y, z) is the angle above the axis, half of the
    // 60 degrees. Were the angle horizontal, this would come out near 18 degrees at 16:9.
    EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z), glm::radians(30.0f), 1e-4f);

    // The left half of the screen is 1600 * 0.5 = 800 pixels wide and still 900 high.
    cam->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_NEAR(cam->Aspect(), 800.0f / 900.0f, 1e-5f);
    EXPECT_EQ(cam->PixelWidth(), 800);
    // A set aspect overrides the one from the rectangle until ResetAspect brings the derived value
    // back.
    cam->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    cam->ResetAspect();
    EXPECT_NEAR(cam->Aspect(), 800.0f / 900.0f, 1e-5f);

    // A rectangle offsets screen points.
    cam->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_NEAR(cam->ViewportToScreenPoint({0.0f, 0.0f, 0.0f}).x, 800.0f, 1e-3f);
}

TEST(Camera, RejectsValuesThatWouldBreakTheProjection) {
    World world;
    Camera* cam = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    // NaN compares false with everything, so a simple range check can let it through and spoil
    // every matrix built from it.
    cam->SetFieldOfView(NAN);
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 60.0f);
    cam->SetFieldOfView(500.0f);
    EXPECT_LE(cam->FieldOfView(), 179.0f);
    cam->SetNearClipPlane(-1.0f);
    EXPECT_GT(cam->NearClipPlane(), 0.0f);
    cam->SetFarClipPlane(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(cam->FarClipPlane(), 1000.0f);
    // x + width would be 1.3 and y lies below the screen; the stored rectangle has to be cut back
    // to fit.
    cam->SetRect({0.8f, -1.0f, 0.5f, 3.0f});
    EXPECT_LE(cam->Rect().x + cam->Rect().width, 1.0f);
    EXPECT_GE(cam->Rect().y, 0.0f);
    // A far plane below the near one still gives an invertible projection.
    cam->SetNearClipPlane(5.0f);
    cam->SetFarClipPlane(1.0f);
    // Inverting a singular matrix divides by a zero determinant, so a single non-finite element is
    // enough to reveal it.
    EXPECT_TRUE(std::isfinite(glm::inverse(cam->ProjectionMatrix())[0][0]));
}

TEST(Camera, LayersAndMainCamera) {
    World world;
    Camera* other = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    Camera* main = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    // Neither camera has the tag yet, and merely existing does not make one the main camera; it
    // must be both tagged and enabled.
    EXPECT_EQ(Camera::Main(), nullptr);
    main->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    other->SetCullingMask(1u << 10);
    EXPECT_TRUE(other->DrawsLayer(10));
    EXPECT_FALSE(other->DrawsLayer(0));
}

TEST(Screen, KeepsItsSizeWhenGivenNone) {
    ScopedScreenSize screen(300, 200);
    // One bad dimension rejects the whole call: the valid 100 beside it must not be stored either.
    Screen::SetSize(0, 100);
    Screen::SetSize(100, -1);
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 200);
}

}  // namespace
}  // namespace eng
