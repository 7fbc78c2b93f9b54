/*
 * Runs the SDL window and hands its events to the rest of the engine. PumpEvents drains the SDL
 * queue and offers events in turn to the app lifecycle, the window's size and fullscreen handling,
 * the console and finally the input bridge; an earlier stage may consume them. The bridge and
 * console are null until connected, and events before that skip them. CreateWindowed opens the
 * window and also installs the web address opener.
 */
#include <SDL2/SDL.h>

#include "engine/core/app_lifecycle.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input_bridge.h"
#include "engine/platform/console_overlay.h"
#include "engine/platform/options.h"
#include "engine/platform/platform.h"
#include "engine/platform/web_address.h"
#include "engine/render/window.h"

namespace eng {

namespace {

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(std::unique_ptr<Window> window) : m_Window(std::move(window)) {}

    Window& GetWindow() override { return *m_Window; }

    void ConnectInput(InputSystem& input) override {
        m_Input = &input;
        m_Bridge = std::make_unique<SdlInputBridge>(input);
        // Window sizes are pushed at once; otherwise the new bridge would have to wait for the
        // next resize.
        UpdateMetrics();
    }

    void ConnectConsole(ConsoleOverlay& console) override { m_Console = &console; }

    bool PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Leaves at once; events still queued behind the quit are not handled in this call.
            if (e.type == SDL_QUIT) return false;
            if (HandleAppEvent(e)) continue;
            // No `continue` here: a size event still goes on to the input bridge.
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              e.window.event == SDL_WINDOWEVENT_RESIZED)) {
                m_Window->SyncSize();
                UpdateMetrics();
            }
            // Comes before the console, so F11 works while that is open. Key repeats are excluded,
            // or holding the key would flip the mode again and again.
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
                m_Window->ToggleFullscreen();
                // Must precede UpdateMetrics, which passes on the sizes the window reports.
                m_Window->SyncSize();
                UpdateMetrics();
                continue;
            }
            if (HandleConsoleKeys(e)) continue;
            if (m_Bridge) m_Bridge->Handle(e);
        }
        return true;
    }

    void AfterFrame() override {
        if (m_Bridge) m_Bridge->ApplyCursorLock();
    }

private:
    // Focus lost or minimised is the app going to the background, as on a phone.
    static bool HandleAppEvent(const SDL_Event& e) {
        if (e.type == SDL_APP_WILLENTERBACKGROUND) {
            AppLifecycle::Raise(AppEvent::Background);
            return true;
        }
        if (e.type == SDL_APP_DIDENTERFOREGROUND) {
            AppLifecycle::Raise(AppEvent::Foreground);
            return true;
        }
        if (e.type != SDL_WINDOWEVENT) return false;
        // One minimise can bring several of these events, so the same app event may be raised more
        // than once in a row.
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: AppLifecycle::Raise(AppEvent::Background); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: AppLifecycle::Raise(AppEvent::Foreground); break;
            default: break;
        }
        return false;  // the window may still need it (sizes)
    }

    // True when the event belonged to the console.
    bool HandleConsoleKeys(const SDL_Event& e) {
        if (!m_Console) return false;
        const bool key = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
        // Tested before the IsOpen check below, because the same key both opens and closes the
        // console.
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_GRAVE && !e.key.repeat) {
            m_Console->Toggle();
            if (m_Console->IsOpen()) {
                SDL_StartTextInput();
                // While the console is open, key releases do not reach the bridge, so a key held
                // at this moment would otherwise stay down for the game.
                if (m_Input) m_Input->FeedEvent(InputEvent::FocusLost());  // let go of held keys
            } else {
                SDL_StopTextInput();
            }
            return true;
        }
        if (!m_Console->IsOpen()) return false;
        if (e.type == SDL_TEXTINPUT) {
            m_Console->TypeText(e.text.text);
            return true;
        }
        if (e.type == SDL_KEYDOWN) {
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_RETURN:
                case SDL_SCANCODE_KP_ENTER:
                    m_Console->Submit();
                    break;
                case SDL_SCANCODE_BACKSPACE:
                    m_Console->Backspace();
                    break;
                case SDL_SCANCODE_ESCAPE:
                    m_Console->SetOpen(false);
                    SDL_StopTextInput();
                    break;
                default:
                    break;
            }
        }
        // Key presses and releases are swallowed while the console is open, whether handled above
        // or not; mouse and window events return false and still reach the bridge.
        return key;
    }

    void UpdateMetrics() {
        if (m_Bridge)
            m_Bridge->SetWindowMetrics(m_Window->Width(), m_Window->Height(), m_Window->DrawableWidth(),
                                       m_Window->DrawableHeight());
    }

    std::unique_ptr<Window> m_Window;
    std::unique_ptr<SdlInputBridge> m_Bridge;
    // Not owned: the connected input system and console must stay alive while events are pumped.
    InputSystem* m_Input = nullptr;
    ConsoleOverlay* m_Console = nullptr;
};

}  // namespace

std::unique_ptr<Platform> Platform::CreateWindowed(const std::string& title, const Options& options,
                                                   std::string& error) {
    if (!Window::DisplayAvailable()) {
        error = "no display available";
        return nullptr;
    }
    WindowConfig config;
    config.title = title;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    config.embedded = options.gles;
    std::unique_ptr<Window> window = Window::Create(config);
    if (!window) {
        // SDL_GetError reports the latest SDL failure, so it is read before any further SDL call
        // here.
        error = std::string("cannot open a window with ") + (options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3") +
                " (" + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_StopTextInput();  // only the console reads text
    // The lambda captures nothing, which lets it convert to a plain function pointer. SDL_OpenURL
    // returns 0 on success.
    SetWebAddressOpener([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; });
    return std::make_unique<SdlPlatform>(std::move(window));
}

}  // namespace eng
