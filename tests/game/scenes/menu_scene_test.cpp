// The main menu's picture: the raft rocking right of the buttons, whole and
// made of one kind of floor, on a 16:9 and a 20:9 screen.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "game/core/scene_names.h"
#include "tests/game/scenes/game_module_fixture.h"

namespace Tarnwick::scene_test {
namespace {

class MenuSceneTest : public GameModuleTest {
protected:
    void LoadMenu(int width, int height) {
        eng::Screen::SetSize(width, height);
        ASSERT_TRUE(world.LoadScene(kMenuSceneName));
        Frames(2);
    }
    std::vector<eng::MeshRenderer*> RaftParts() {
        std::vector<eng::MeshRenderer*> parts;
        eng::GameObject* raft = world.Find("RaftMenu");
        EXPECT_NE(raft, nullptr);
        if (raft) raft->GetComponentsInChildren(parts);
        return parts;
    }
};

TEST_F(MenuSceneTest, TheRaftIsPlankFloorsOnBarrelsWithACrate) {
    LoadMenu(1280, 720);
    int floors = 0;
    for (eng::MeshRenderer* r : RaftParts()) {
        const std::string mesh = r->GetMesh() ? r->GetMesh()->Name() : "";
        // A log foundation among the planks read as two rafts overlapping.
        EXPECT_TRUE(mesh == "FloorPlank" || mesh == "Barrel" || mesh == "Crate") << mesh;
        floors += mesh == "FloorPlank";
    }
    EXPECT_EQ(floors, 4);
}

TEST_F(MenuSceneTest, TheWholeRaftShowsRightOfTheButtonsAtPhoneSizes) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        LoadMenu(w, h);
        eng::Camera* camera = eng::Camera::Main();
        ASSERT_NE(camera, nullptr);
        float left = 1.0f, right = 0.0f, bottom = 1.0f, top = 0.0f;
        for (eng::MeshRenderer* r : RaftParts()) {
            const eng::Bounds b = r->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                  corner & 4 ? b.max.z : b.min.z};
                const glm::vec3 v = camera->WorldToViewportPoint(p);
                left = std::min(left, v.x);
                right = std::max(right, v.x);
                bottom = std::min(bottom, v.y);
                top = std::max(top, v.y);
            }
        }
        // The buttons take the left 40 % at 16:9; a margin keeps the rocking
        // raft off the right edge.
        EXPECT_GT(left, 0.42f);
        EXPECT_LT(right, 0.97f);
        EXPECT_GT(bottom, 0.05f);
        EXPECT_LT(top, 0.8f);
    }
}

}  // namespace
}  // namespace Tarnwick::scene_test
