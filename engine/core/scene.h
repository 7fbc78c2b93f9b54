#pragma once
// Scenes are built by code: a scene registers a builder that adds named build
// steps. Loading at once runs every step in one frame; loading in the
// background runs one step per frame and reports progress, and the new scene
// replaces the old one when its last step has run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

class SceneSteps {
public:
    void Add(std::string label, std::function<void(World&)> step) {
        m_Steps.push_back({std::move(label), std::move(step)});
    }
    struct Step {
        std::string label;
        std::function<void(World&)> run;
    };
    const std::vector<Step>& Steps() const { return m_Steps; }

private:
    std::vector<Step> m_Steps;
};

using SceneBuilder = std::function<void(SceneSteps&)>;

class SceneRegistry {
public:
    static void Register(std::string name, SceneBuilder builder);
    static const SceneBuilder* Find(std::string_view name);
    static std::vector<std::string> Names();
};

// Progress of a background load, shared between the world and the caller.
class AsyncOperation {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    const std::string& SceneName() const { return m_SceneName; }

private:
    friend class World;
    std::string m_SceneName;
    float m_Progress = 0.0f;
    bool m_Done = false;
};

}  // namespace eng
