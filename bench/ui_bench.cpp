// Per-frame cost of the UI: laying out and batching a heads-up display of
// about 60 elements plus an open inventory of 40 cells, with bars and labels
// changing every frame, and routing a tap; and the heap allocations a steady
// frame makes (expected: none).
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using eng::RectTransform;

// Creates a child object and places its rectangle. Img and Label both start here, so an element's
// position is always an offset from an anchor in its parent.
RectTransform& Rect(eng::World& world, eng::Transform& parent, const char* name, glm::vec2 anchor,
                    glm::vec2 pos, glm::vec2 size) {
    RectTransform* r = world.CreateObject(name, &parent)->AddComponent<RectTransform>();
    r->Place(anchor, glm::vec2(0.5f), pos, size);
    return *r;
}

eng::Image& Img(eng::World& world, eng::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 pos,
                glm::vec2 size, const char* sprite = "") {
    eng::Image* image =
        Rect(world, parent, name, anchor, pos, size).GetGameObject().AddComponent<eng::Image>();
    image->SetSprite(sprite);
    return *image;
}

// Labels share one 160 x 48 box anchored at the parent's middle, and font size 30 unless the
// caller changes it through the returned reference, as the HUD buttons do.
eng::Text& Label(eng::World& world, eng::Transform& parent, const char* name, glm::vec2 pos,
                 std::string_view text) {
    eng::Text* t = Rect(world, parent, name, {0.5f, 0.5f}, pos, {160.0f, 48.0f})
                       .GetGameObject()
                       .AddComponent<eng::Text>();
    t->SetFontSize(30.0f);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    t->SetText(text);
    return *t;
}

// The parts that a benchmark touches after building: Step() drives the bars and percentages,
// BM_UITapButton taps the button. The pointers are plain references into the world and must not be
// used after it is gone.
struct Hud {
    std::array<eng::Image*, 4> bars{};
    std::array<eng::Text*, 4> percents{};
    eng::Button* inventory = nullptr;
};

// Buttons with icon and label, four bars with percentages, a target panel, a
// crosshair: about 60 elements.
Hud BuildHud(eng::World& world, eng::Transform& canvas) {
    Hud hud;
    static const char* kButtons[] = {"btnCraft",    "btnInventory", "btnBuild", "btnCancelBuild",
                                     "btnRotate",   "btnTake",      "btnHook",  "btnMission",
                                     "btnInteract", "btnAttack",    "btnChest", "btnSettings"};
    // Two rows of six, counted away from the anchored corner. For i = 7 the column is 7 % 6 = 1
    // and the row 7 / 6 = 1, which gives x = -120 - 150 = -270 and y = 120 + 150 = 270.
    for (int i = 0; i < 12; ++i) {
        eng::Image& back =
            Img(world, canvas, kButtons[i], {1.0f, 0.0f},
                {-120.0f - 150.0f * static_cast<float>(i % 6), 120.0f + 150.0f * static_cast<float>(i / 6)},
                {130.0f, 130.0f});
        eng::Button* b = back.GetGameObject().AddComponent<eng::Button>();
        // Index 1 is "btnInventory" in kButtons; reordering the names would make the tap benchmark
        // press another button.
        if (i == 1) hud.inventory = b;
        // The button's object name doubles as the sprite name of its icon.
        Img(world, back.GetTransform(), "icon", {0.5f, 0.5f}, {0.0f, 8.0f}, {90.0f, 90.0f}, kButtons[i]);
        Label(world, back.GetTransform(), "label", {0.0f, -50.0f}, "Btn").SetFontSize(20.0f);
    }
    static const char* kBars[] = {"hpSlider", "foodSlider", "oxySlider", "expSlider"};
    // Bars are stacked 60 units apart, from y = -60 for the first to -60 - 180 = -240 for the
    // fourth. The same index ties a bar to its percentage in Hud, and Step() relies on that
    // pairing.
    for (int i = 0; i < 4; ++i) {
        eng::Image& frame = Img(world, canvas, "barBack", {0.0f, 1.0f},
                                {240.0f, -60.0f - 60.0f * static_cast<float>(i)}, {400.0f, 40.0f});
        eng::Image& bar =
            Img(world, frame.GetTransform(), kBars[i], {0.5f, 0.5f}, {0.0f, 0.0f}, {392.0f, 32.0f});
        // Step() changes this bar through SetFillAmount, so it has to be of the filled type.
        bar.SetType(eng::ImageType::Filled);
        hud.bars[static_cast<size_t>(i)] = &bar;
        hud.percents[static_cast<size_t>(i)] =
            &Label(world, frame.GetTransform(), "percent", {260.0f, 0.0f}, "100%");
    }
    eng::Image& target = Img(world, canvas, "groupTarget", {0.5f, 1.0f}, {0.0f, -80.0f}, {500.0f, 90.0f});
    // The one CanvasGroup in the scene; the name and fill image are created beneath it.
    target.GetGameObject().AddComponent<eng::CanvasGroup>()->SetAlpha(0.8f);
    Label(world, target.GetTransform(), "txtNameTarget", {0.0f, 20.0f}, "Shark");
    Img(world, target.GetTransform(), "fillTargetImg", {0.5f, 0.5f}, {0.0f, -20.0f}, {460.0f, 16.0f})
        .SetType(eng::ImageType::Filled);
    // The low bit of i picks the side and the high bit the height: 0 is (-12, -12), 1 is (12,
    // -12), 2 is (-12, 12) and 3 is (12, 12).
    for (int i = 0; i < 4; ++i)
        Img(world, canvas, "crosshair", {0.5f, 0.5f},
            {static_cast<float>(i % 2 ? 12 : -12), static_cast<float>(i / 2 ? 12 : -12)}, {6.0f, 16.0f});
    return hud;
}

// An 8 x 5 grid of cells, each a frame, an item icon and a count.
void BuildInventory(eng::World& world, eng::Transform& canvas) {
    static const char* kItems[] = {"plank", "plastic", "rope",     "nail",
                                   "scrap", "stone",   "raw_fish", "potato"};
    eng::Image& panel = Img(world, canvas, "cellParent", {0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 760.0f});
    // Cells are centred on the panel: the first is at (-525, 300) and the last, i = 39 in column 7
    // and row 4, at (525, -300). At 140 wide and 150 apart they leave gaps of 10, and the outer
    // edge at 525 + 70 = 595 stays within the panel's half width of 600.
    for (int i = 0; i < 40; ++i) {
        const glm::vec2 pos(-525.0f + 150.0f * static_cast<float>(i % 8),
                            300.0f - 150.0f * static_cast<float>(i / 8));
        eng::Image& cell = Img(world, panel.GetTransform(), "cell", {0.5f, 0.5f}, pos, {140.0f, 140.0f});
        Img(world, cell.GetTransform(), "iconImg", {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f},
            kItems[i % 8]);
        // Counts run from 1 to 20 and then start over, so labels of one and two digits both occur.
        Label(world, cell.GetTransform(), "countItem", {30.0f, -45.0f}, std::to_string(1 + i % 20));
    }
}

// Owns the world and the pointers into it, so each benchmark run builds its own scene and shares
// no UI state with another.
struct UiScene {
    eng::World world;
    eng::UISystem* ui = nullptr;
    Hud hud;
    std::array<char, 16> buffer{};
    int frame = 0;

    UiScene() {
        // A fixed size keeps the layout independent of the machine the benchmark runs on.
        eng::Screen::SetSize(1920, 1080);
        ui = &eng::UISystem::Install(world);
        eng::GameObject* root = world.CreateObject("Canvas");
        root->AddComponent<eng::Canvas>();
        hud = BuildHud(world, root->GetTransform());
        BuildInventory(world, root->GetTransform());
        for (int i = 0; i < 10; ++i) Step();  // glyphs and icons painted, buffers grown
    }

    // What the vitals do each frame: move the bars and rewrite the percentages.
    void Step() {
        ++frame;
        for (size_t i = 0; i < hud.bars.size(); ++i) {
            // Each bar moves by 7 points a frame and is 13 ahead of the one before it: frame 1,
            // bar 2 gives (7 + 26) % 100 = 33, so 0.33. As 7 and 100 share no factor, a bar passes
            // through all 100 values before repeating, 0 included, and never reaches 1.
            const float fill = static_cast<float>((frame * 7 + static_cast<int>(i) * 13) % 100) / 100.0f;
            hud.bars[i]->SetFillAmount(fill);
            // The number is at most 99, so two digits and the percent sign fit easily. Formatting
            // into a member buffer keeps this step from adding heap allocations of its own to the
            // count.
            auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + 8, static_cast<int>(fill * 100.0f));
            *end++ = '%';
            // to_chars writes no terminating zero, so the length has to come from end.
            hud.percents[i]->SetText(
                std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())));
        }
        // Comes after all the changes, so one build covers the four bars and their labels.
        ui->BuildFrame();
    }
};

void BM_UILayoutAndBatch(benchmark::State& state) {
    UiScene scene;
    uint64_t allocations = 0;
    int64_t frames = 0;
    double rebuilds = 0.0;
    for (auto _ : state) {
        // A new scope per iteration counts just the frame; building the scene and filling in the
        // counters stay outside.
        bench::AllocationScope scope;
        scene.Step();
        allocations += scope.Count();
        // Summed after each frame, because the average is wanted and not the last frame's figure.
        rebuilds += scene.ui->Renderer().RebuiltCanvases();
        ++frames;
    }
    state.counters["graphics"] = scene.ui->Renderer().GraphicCount();
    state.counters["triangles"] = static_cast<double>(scene.ui->Renderer().Batch().TriangleCount());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // The rest were redrawn in place (a bar emptied or a label grown rebuilds the canvas).
    state.counters["rebuilds_per_frame"] = rebuilds / static_cast<double>(frames);
}
BENCHMARK(BM_UILayoutAndBatch)->Unit(benchmark::kMicrosecond);

// The same UI in a frame where nothing in it changed: its triangles are reused.
void BM_UIUnchangedFrame(benchmark::State& state) {
    UiScene scene;
    // Calls BuildFrame() directly, as Step() would change the bars and labels. The constructor has
    // already built the same state once.
    for (auto _ : state) scene.ui->BuildFrame();
    state.counters["rebuilds"] = scene.ui->Renderer().RebuiltCanvases();
}
BENCHMARK(BM_UIUnchangedFrame)->Unit(benchmark::kMicrosecond);

// A tap on a HUD button: two raycasts over the whole UI and the click.
void BM_UITapButton(benchmark::State& state) {
    UiScene scene;
    int clicks = 0;
    scene.hud.inventory->OnClick().AddListener([&] { ++clicks; });
    // Taken once, after the constructor's frames have laid out the UI. It stays valid because the
    // loop never calls Step().
    const glm::vec2 at = scene.hud.inventory->GetComponent<RectTransform>()->ScreenCenter();
    uint64_t allocations = 0;
    int64_t taps = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        // Down and up at the same point with the same pointer id make one tap, and
        // DispatchPending() then handles the pair within the timed iteration.
        scene.ui->Events().FeedPointer(0, eng::PointerPhase::Down, at);
        scene.ui->Events().FeedPointer(0, eng::PointerPhase::Up, at);
        scene.ui->Events().DispatchPending();
        allocations += scope.Count();
        ++taps;
    }
    // A tap that missed the button would still produce a timing, so the figures count only if each
    // iteration raised clicks by one.
    if (clicks != taps) state.SkipWithError("the taps did not all click");
    state.counters["allocs_per_tap"] = static_cast<double>(allocations) / static_cast<double>(taps);
}
BENCHMARK(BM_UITapButton)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
