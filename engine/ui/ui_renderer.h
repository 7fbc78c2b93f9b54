#pragma once
// Turns the canvases into one batch of triangles (images and glyphs alike)
// and, once drawing is enabled with a GL context, draws it in a single call
// over whatever is on screen. Without drawing, the batch is still built, so
// headless runs and benchmarks see the same work.
//
// Each root canvas keeps its own triangles, reused while its change count
// stands still (see Canvas::Changes). A change inside a few subtrees redraws
// just those subtrees in place when they still make as many triangles (a bar
// filling, a label counting, a fade); anything else rebuilds the canvas, as
// does a change every canvas depends on: the screen size, the text size
// scale, the glyph or icon atlas's layout. The frame's batch is the
// canvases' triangles in drawing order, put together again only when one of
// them or the order changed, and sent to the GPU only then.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"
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
    const UIBatch& Batch() const { return *m_Shown; }
    int GraphicCount() const { return m_Graphics; }  // drawn in the last build
    // In the last build: canvases built whole, and canvases redrawn in place.
    int RebuiltCanvases() const { return m_Rebuilt; }
    int RefreshedCanvases() const { return m_Refreshed; }

    // While on (tests, or TARNWICK_UI_CHECK=1), every reused canvas is also
    // built afresh and compared: a difference means a change that did not
    // mark its canvas, and is logged with the canvas's name and counted.
    static void SetCheckReuse(bool on);
    static int StaleReuses();

    // Needs a current GL context; false with the reason when the shader fails.
    bool EnableDrawing(ShaderTarget target, std::string& error);
    void DisableDrawing();
    bool Drawing() const { return m_Gl != nullptr; }
    // Draws the last batch over a screen of that size; nothing without drawing.
    void Draw(int screenWidth, int screenHeight);
    int DrawCalls() const { return m_DrawCalls; }  // in the last Draw

private:
    struct CanvasMesh {
        Ref<Canvas> canvas;
        uint32_t changes = 0;  // the canvas's count when built
        uint64_t build = 0;    // 0: not built; else stamped on the rectangles' records
        int graphics = 0;
        UIBatch batch;
    };
    // What every canvas's triangles depend on besides the canvas.
    struct Shared {
        int width = 0;
        int height = 0;
        uint32_t glyphs = 0;
        uint64_t icons = 0;
        uint32_t textScale = 0;
        bool operator==(const Shared&) const = default;
    };
    static Shared CurrentShared();
    void BuildCanvas(Canvas& root, CanvasMesh& mesh);
    // Redraws the marked subtrees in place; false when that cannot be done.
    bool Refresh(const Canvas& root, CanvasMesh& mesh);
    size_t MeshFor(Canvas& root);
    // Rebuilds what changed (everything with `all`); true when the batch must be put together again.
    bool BuildMeshes(std::span<Canvas* const> roots, bool all);
    void CheckReuse(Canvas& root, const CanvasMesh& mesh);

    std::vector<CanvasMesh> m_Meshes;
    std::vector<size_t> m_Order;  // meshes in drawing order, last build
    std::vector<size_t> m_NextOrder;
    Shared m_Shared;
    UIBatch m_Batch;  // the canvases put together, when there are several
    const UIBatch* m_Shown = &m_Batch;
    UIBatch m_Part;  // a subtree redrawn
    UIBatch m_CheckBatch;
    int m_Graphics = 0;
    int m_Rebuilt = 0;
    int m_Refreshed = 0;
    int m_DrawCalls = 0;
    std::unique_ptr<UIGlRenderer> m_Gl;
};

}  // namespace eng
