#pragma once
// Small helpers shared by the render tests: a world with a camera, and a
// screen size that is put back afterwards.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace eng {

class ScopedScreenSize {
public:
    ScopedScreenSize(int w, int h) : m_W(Screen::Width()), m_H(Screen::Height()) { Screen::SetSize(w, h); }
    ~ScopedScreenSize() { Screen::SetSize(m_W, m_H); }

private:
    int m_W, m_H;
};

inline Camera* AddCamera(World& world, const glm::vec3& position, const glm::vec3& euler) {
    GameObject* go = world.CreateObject("Camera");
    go->GetTransform().SetPosition(position);
    go->GetTransform().SetRotation(EulerToQuat(euler));
    return go->AddComponent<Camera>();
}

inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

}  // namespace eng
