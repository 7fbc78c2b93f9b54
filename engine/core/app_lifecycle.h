#pragma once
// The app's place on the device: in front, or in the background (the window
// lost focus or was minimised; on a phone, another app came up), and its
// quitting. The platform raises the changes; the game listens to save and
// pause. Listeners run on the main thread, in the order they were added.
#include <functional>

namespace eng {

enum class AppEvent { Background, Foreground, Quit };

class AppLifecycle {
public:
    using Listener = std::function<void(AppEvent)>;

    // An id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Background and Foreground reach the listeners only when they change the state.
    static void Raise(AppEvent event);
    static bool InBackground();
};

}  // namespace eng
