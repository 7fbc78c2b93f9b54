/*
 * Draws a command line over the game and hands finished lines to the console. The canvas, panel
 * and text are built on the first opening and after that only switched active or inactive. Typing,
 * erasing and submitting change the pending line and then rebuild the whole displayed string from
 * the console's history, the last output and that line. Closing leaves the pending line as it is,
 * so it is still there at the next opening.
 */
#include "engine/platform/console_overlay.h"

#include "engine/automation/console.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace eng {

namespace {
constexpr size_t kShownHistory = 14;
constexpr int kSortingOrder = 1000;  // over every game canvas
}  // namespace

ConsoleOverlay::ConsoleOverlay(World& world, Console& console) : m_World(world), m_Console(console) {}

ConsoleOverlay::~ConsoleOverlay() = default;

void ConsoleOverlay::Build() {
    GameObject* root = m_World.CreateObject("DeveloperConsole");
    m_World.DontDestroyOnLoad(root);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);

    GameObject* panel = m_World.CreateObject("consolePanel", &root->GetTransform());
    RectTransform* rect = panel->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    Image* shade = panel->AddComponent<Image>();
    shade->SetColor({0.02f, 0.05f, 0.08f, 0.85f});

    GameObject* label = m_World.CreateObject("consoleText", &panel->GetTransform());
    RectTransform* textRect = label->AddComponent<RectTransform>();
    textRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect->SetSizeDelta({-48.0f, -32.0f});
    Text* text = label->AddComponent<Text>();
    text->SetFontSize(30.0f);
    text->SetAlignment(TextAnchor::LowerLeft);
    text->SetRichText(false);
    text->SetWrap(true);
    text->SetColor({0.85f, 1.0f, 0.9f, 1.0f});
    m_Root = root;
    m_Text = text;
}

void ConsoleOverlay::SetOpen(bool open) {
    if (open && !m_Root) Build();
    m_Open = open;
    if (GameObject* root = m_Root.Get()) root->SetActive(open);
    if (open) Refresh();
}

void ConsoleOverlay::TypeText(const std::string& utf8) {
    if (!m_Open || utf8 == "`") return;
    m_Line += utf8;
    Refresh();
}

void ConsoleOverlay::Backspace() {
    if (m_Line.empty()) return;
    // Remove one UTF-8 code point.
    size_t n = m_Line.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(m_Line[n]) & 0xC0) == 0x80) --n;
    // For "aé" (bytes 61 C3 A9) n starts at 2, steps back over A9 to 1, and the erase leaves "a".
    m_Line.erase(n);
    Refresh();
}

void ConsoleOverlay::Submit() {
    if (m_Line.empty()) return;
    CommandResult result = m_Console.Execute(m_Line);
    // A failed command blanks the output, so text from an earlier command does not linger.
    m_LastOutput = result.ok ? result.text : std::string();
    m_Line.clear();
    Refresh();
}

void ConsoleOverlay::Refresh() {
    Text* text = m_Text.Get();
    if (!text) return;
    const auto& history = m_Console.History();
    std::string shown;
    // With 20 entries the loop starts at 6 and shows the last 14. With 14 or fewer it starts at 0,
    // which also keeps the unsigned subtraction from wrapping.
    size_t first = history.size() > kShownHistory ? history.size() - kShownHistory : 0;
    for (size_t i = first; i < history.size(); ++i) shown += "  " + history[i] + "\n";
    if (!m_LastOutput.empty()) shown += m_LastOutput + "\n";
    shown += "> " + m_Line + "_";
    text->SetText(shown);
}

}  // namespace eng
