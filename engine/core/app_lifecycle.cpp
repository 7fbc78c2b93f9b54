/*
 * Keeps one process-wide list of listeners and a background flag, and passes events on to the
 * listeners. The flag is updated before they run, so InBackground already gives the new state
 * inside a listener. Quit leaves the flag alone and is passed on at every call.
 */
#include "engine/core/app_lifecycle.h"

#include <utility>
#include <vector>

namespace eng {

namespace {

struct Entry {
    int id;
    AppLifecycle::Listener listener;
};

std::vector<Entry>& Listeners() {
    // Built on first use, so code that runs before main can add a listener.
    static std::vector<Entry> listeners;
    return listeners;
}

bool g_InBackground = false;
int g_NextId = 1;

}  // namespace

int AppLifecycle::AddListener(Listener listener) {
    Listeners().push_back({g_NextId, std::move(listener)});
    return g_NextId++;
}

void AppLifecycle::RemoveListener(int id) {
    std::vector<Entry>& all = Listeners();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->id == id) {
            all.erase(it);
            return;
        }
}

void AppLifecycle::Raise(AppEvent event) {
    if (event != AppEvent::Quit) {
        const bool background = event == AppEvent::Background;
        if (background == g_InBackground) return;
        g_InBackground = background;
    }
    // A copy: a listener may remove itself.
    const std::vector<Entry> now = Listeners();
    for (const Entry& e : now) e.listener(event);
}

bool AppLifecycle::InBackground() {
    return g_InBackground;
}

}  // namespace eng
