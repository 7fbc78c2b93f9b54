#pragma once
// Readies screens before they are first shown: a screen first shown
// mid-game (the death screen after half an hour, a message row) must not
// allocate. Labels are laid out (which makes room for their text) and rects
// take their lists of children at once, which is cheap; sprites are painted
// by a UIWarmer one per frame after the scene starts, so loading stays quick.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace eng {

class Transform;
class World;

// Paints queued sprites into the shared sprite atlas, one a frame, then
// switches itself off.
class UIWarmer : public Component {
public:
    static constexpr const char* kObjectName = "UIWarmer";

    void AddSprite(std::string_view name);
    size_t Pending() const { return m_Sprites.size() - m_Next; }
    void Update() override;

private:
    std::vector<std::string> m_Sprites;
    size_t m_Next = 0;
};

// Every object of the world, shown or not; its images' sprites go to the
// returned warmer (made on an object of its own).
UIWarmer& WarmUI(World& world);
// An object and everything under it (a row made after the scene loaded);
// its images' sprites are painted at once.
void WarmUI(Transform& root);

}  // namespace eng
