#pragma once
// Object templates: named builders that create an object tree. The world
// instantiates them with Awake/OnEnable deferred until the whole tree exists,
// so components can find each other in Awake and fields set after AddComponent
// are in place before Awake runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class World;
class Transform;

using TemplateBuilder = std::function<GameObject*(World& world, Transform* parent)>;

class TemplateRegistry {
public:
    static void Register(std::string name, TemplateBuilder builder);  // replaces a template of that name
    static const TemplateBuilder* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();
};

}  // namespace eng
