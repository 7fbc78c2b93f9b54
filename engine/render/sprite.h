#pragma once
// A named rectangle of a texture (an icon in an atlas, a UI image).
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/texture.h"

namespace eng {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1 (v up)

    bool Valid() const { return texture != nullptr; }
};

}  // namespace eng
