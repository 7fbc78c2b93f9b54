/*
 * Keeps the list of screens and a stack of the pushed ones, and decides which are shown and in
 * what order they lie under their parent. Awake copies the configured list and reserves room, then
 * Start deactivates every screen. After that, showing, pushing, popping and hiding change the
 * screens first and end in SortByLayer, which turns layers and offsets into sibling order. Hiding
 * a screen runs its OnHide at once, and that may call back in here, so loops that hide screens
 * walk a ListCopy.
 */
#include "game/ui/screen_framework/screens_controller.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace {

// The layer decides and the offset only orders screens within it: on Popup (4), offsets 0 and -1
// give 4.0 and 3.99, both above Main (2). Layers lie 2 apart, so this holds while offsets stay
// within 200 steps.
float LayerKey(const GUIScreen& screen) {
    return static_cast<float>(screen.OffsetZ()) / 100.0f + static_cast<float>(screen.ScreenLayer());
}

}  // namespace

// A snapshot of a screen list for the length of a loop. An OnHide that shows or pushes another
// screen would sort, clear or grow the list being walked. Nested calls each take the next kept
// vector by depth, so an inner loop does not overwrite the outer one's copy.
class ScreensController::ListCopy {
public:
    ListCopy(ScreensController& owner, const std::vector<eng::Ref<GUIScreen>>& from) : m_Owner(owner) {
        if (owner.m_CopyDepth < kCopyLevels) m_List = &owner.m_Copies[static_cast<size_t>(owner.m_CopyDepth)];
        ++owner.m_CopyDepth;
        m_List->assign(from.begin(), from.end());
    }
    // Clearing keeps the vector's capacity for the next use. Copies are local objects and end in
    // reverse order, so the depth always names the first free vector.
    ~ListCopy() {
        m_List->clear();
        --m_Owner.m_CopyDepth;
    }
    ListCopy(const ListCopy&) = delete;
    ListCopy& operator=(const ListCopy&) = delete;
    const std::vector<eng::Ref<GUIScreen>>& List() const { return *m_List; }

private:
    ScreensController& m_Owner;
    std::vector<eng::Ref<GUIScreen>> m_Deeper;  // deeper than the kept levels: rare, may allocate
    std::vector<eng::Ref<GUIScreen>>* m_List = &m_Deeper;
};

void ScreensController::Awake() {
    RegisterInstance();
    screens = currentScreens;
    // Every screen pushed at once at most: the first pop-up mid-game does not grow the stack.
    screenStack.reserve(screens.size());
    for (auto& copy : m_Copies) copy.reserve(screens.size());
}

void ScreensController::Start() {
    // Without Hide: nothing was shown, so nothing is told it is hidden.
    for (const eng::Ref<GUIScreen>& screen : screens)
        if (GUIScreen* s = screen.Get()) s->GetGameObject().SetActive(false);
}

void ScreensController::OnDestroy() {
    UnregisterInstance();
}

// Matches the exact type: a screen of a class derived from the wanted one is not found.
GUIScreen* ScreensController::FoundScreen(std::type_index typeScreen) {
    for (const eng::Ref<GUIScreen>& screen : screens) {
        GUIScreen* s = screen.Get();
        if (s && std::type_index(typeid(*s)) == typeScreen) return s;
    }
    return nullptr;
}

bool ScreensController::IsPlayerStopped() const {
    for (const eng::Ref<GUIScreen>& screen : screens)
        if (const GUIScreen* s = screen.Get(); s && s->showed && s->stopsPlayer) return true;
    return false;
}

// Screens are told apart by type, so one of the same type as the screen being shown is not hidden.
// The shown screen does not join the stack, which hideAll leaves empty.
void ScreensController::ShowScreen(GUIScreen* screen, bool hideAll) {
    if (!screen) return;
    if (hideAll) {
        // Already hidden ones too, so every other screen gets its OnHide.
        const ListCopy all(*this, screens);
        for (const eng::Ref<GUIScreen>& other : all.List()) {
            GUIScreen* s = other.Get();
            if (s && typeid(*s) != typeid(*screen)) s->Hide();
        }
        screenStack.clear();
    }
    screen->Show();
    SortByLayer();
}

// A full screen hides those beneath it, while a pop-up leaves them visible. Either way they stay
// on the stack, for PopScreen to bring back.
void ScreensController::PushScreen(GUIScreen* screen, bool isPopup) {
    if (!screen) return;
    if (!isPopup) {
        const ListCopy below(*this, screenStack);
        for (const eng::Ref<GUIScreen>& b : below.List())
            if (GUIScreen* s = b.Get()) s->Hide();
    }
    screen->Show();
    screenStack.emplace_back(screen);
    // Counts down from the top: with three screens pushed, the newest gets 0 and the ones below it
    // -1 and -2, so on one layer the newest is drawn last.
    int32_t offset = 0;
    for (auto it = screenStack.rbegin(); it != screenStack.rend(); ++it, --offset)
        if (GUIScreen* s = it->Get()) s->SetOffsetZ(offset);
    SortByLayer();
}

// The screen leaves the stack before it is hidden, so its OnHide already sees the new top. The
// next one is shown even if it had stayed visible under a pop-up, and so gets another OnShow.
void ScreensController::PopScreen() {
    if (screenStack.empty()) return;
    GUIScreen* top = screenStack.back().Get();
    screenStack.pop_back();
    if (top) top->Hide();
    if (!screenStack.empty())
        if (GUIScreen* next = screenStack.back().Get()) next->Show();
    SortByLayer();
}

GUIScreen* ScreensController::GetTopPopupScreen() {
    return screenStack.empty() ? nullptr : screenStack.back().Get();
}

void ScreensController::HideAll() {
    const ListCopy all(*this, screens);
    for (const eng::Ref<GUIScreen>& screen : all.List())
        if (GUIScreen* s = screen.Get()) s->Hide();
    screenStack.clear();
    SortByLayer();
}

void ScreensController::SortByLayer() {
    // Screens gone with their scene sort first and are skipped below.
    std::sort(screens.begin(), screens.end(), [](const eng::Ref<GUIScreen>& a, const eng::Ref<GUIScreen>& b) {
        const GUIScreen* sa = a.Get();
        const GUIScreen* sb = b.Get();
        if (!sa || !sb) return !sa && sb;
        return LayerKey(*sa) < LayerKey(*sb);
    });
    eng::Transform* parent = nullptr;
    for (const eng::Ref<GUIScreen>& r : screens)
        if (const GUIScreen* s = r.Get(); s && !parent) parent = s->GetTransform().Parent();
    if (!parent) return;  // a root has no siblings to order
    // Only the siblings that are screens trade places; anything else under the parent keeps its
    // index.
    auto isScreen = [this](const eng::Transform* t) {
        for (const eng::Ref<GUIScreen>& r : screens)
            if (const GUIScreen* s = r.Get(); s && &s->GetTransform() == t) return true;
        return false;
    };
    // Worked out on a copy, as SetSiblingIndex reorders the parent's own children.
    m_Siblings.assign(parent->Children().begin(), parent->Children().end());
    size_t next = 0;
    // Fills each screen's slot with the next screen in sorted order. If the children are shop,
    // backdrop, HUD and the HUD sorts first, the result is HUD, backdrop, shop.
    for (eng::Transform*& child : m_Siblings) {
        if (!isScreen(child)) continue;
        // Passes over screens that are gone or sit under another parent, since they have no slot
        // here.
        while (next < screens.size() &&
               (!screens[next].Get() || screens[next].Get()->GetTransform().Parent() != parent))
            ++next;
        if (next < screens.size()) child = &screens[next++].Get()->GetTransform();
    }
    // Placed front to back, each move shifts only siblings not yet placed.
    for (size_t i = 0; i < m_Siblings.size(); ++i) m_Siblings[i]->SetSiblingIndex(static_cast<int>(i));
}
