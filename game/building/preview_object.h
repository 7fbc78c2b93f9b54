#pragma once
// The translucent stand-in of a piece while it is being placed. Its rim turns
// red (placing refused) or green (allowed) and its strength swings between
// 1.15 and 2.5 with a short pause at each end, so the preview reads as a
// ghost on a bright sea.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh_renderer.h"

namespace Tarnwick {

class PreviewObject : public eng::Component {
public:
    static constexpr float kPulseSpeed = 2.5f;
    static constexpr float kPulsePause = 0.3f;

    eng::Bounds m_Bounds;  // the piece's box in the preview's own frame
    std::vector<eng::Ref<eng::MeshRenderer>> rend;
    float timer = 0.0f;
    float startValue = 0.0f;
    float endValue = 0.0f;
    float timerDelay = 0.0f;
    bool isStart = false;
    bool isInit = false;
    std::vector<eng::Ref<eng::GameObject>> pointCheck;  // furniture feet; two are used

    const std::vector<eng::Ref<eng::GameObject>>& PointCheck() const { return pointCheck; }

    struct WorldBox {
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
    };
    // The box's centre moved with the preview (rotation and scale); its size as authored.
    WorldBox Bounds() const;

    void Init();
    void SetColor(bool isBlock);
    // True while the rim is red.
    bool IsRed() const { return m_Red; }
    void RimPulse(float dt);

    void Update() override;

private:
    bool m_Red = true;
};

}  // namespace Tarnwick
