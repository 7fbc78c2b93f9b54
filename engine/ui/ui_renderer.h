#pragma once
// Turns the canvases into one batch of triangles each frame (images and
// glyphs alike) and, once drawing is enabled with a GL context, draws it in
// a single call over whatever is on screen. Without drawing, the batch is
// still built, so headless runs and benchmarks see the same work.
#include <memory>
#include <span>
#include <string>

#include "engine/render/shader_source.h"
#include "engine/ui/ui_batch.h"

namespace eng {

class Canvas;
class UIGlRenderer;

class UIRenderer {
public:
    UIRenderer();
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // `roots` in drawing order.
    void Build(std::span<Canvas* const> roots);
    const UIBatch& Batch() const { return m_Batch; }
    int GraphicCount() const { return m_Graphics; }  // drawn in the last build

    // Needs a current GL context; false with the reason when the shader fails.
    bool EnableDrawing(ShaderTarget target, std::string& error);
    void DisableDrawing();
    bool Drawing() const { return m_Gl != nullptr; }
    // Draws the last batch over a screen of that size; nothing without drawing.
    void Draw(int screenWidth, int screenHeight);
    int DrawCalls() const { return m_DrawCalls; }  // in the last Draw

private:
    void BuildOnce(std::span<Canvas* const> roots);

    UIBatch m_Batch;
    int m_Graphics = 0;
    int m_DrawCalls = 0;
    std::unique_ptr<UIGlRenderer> m_Gl;
};

}  // namespace eng
