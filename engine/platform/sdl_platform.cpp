#include <SDL2/SDL.h>

#include "engine/input/input_system.h"
#include "engine/input/sdl_input_bridge.h"
#include "engine/platform/options.h"
#include "engine/platform/platform.h"
#include "engine/render/window.h"

namespace eng {

namespace {

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(std::unique_ptr<Window> window) : m_Window(std::move(window)) {}

    Window& GetWindow() override { return *m_Window; }

    void ConnectInput(InputSystem& input) override {
        m_Bridge = std::make_unique<SdlInputBridge>(input);
        UpdateMetrics();
    }

    bool PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return false;
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              e.window.event == SDL_WINDOWEVENT_RESIZED)) {
                m_Window->SyncSize();
                UpdateMetrics();
            }
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
                m_Window->ToggleFullscreen();
                m_Window->SyncSize();
                UpdateMetrics();
                continue;
            }
            if (m_Bridge) m_Bridge->Handle(e);
        }
        return true;
    }

    void AfterFrame() override {
        if (m_Bridge) m_Bridge->ApplyCursorLock();
    }

private:
    void UpdateMetrics() {
        if (m_Bridge)
            m_Bridge->SetWindowMetrics(m_Window->Width(), m_Window->Height(), m_Window->DrawableWidth(),
                                       m_Window->DrawableHeight());
    }

    std::unique_ptr<Window> m_Window;
    std::unique_ptr<SdlInputBridge> m_Bridge;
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
    std::unique_ptr<Window> window = Window::Create(config);
    if (!window) {
        error = std::string("cannot open a window with OpenGL 3.3 (") + SDL_GetError() + ")";
        return nullptr;
    }
    return std::make_unique<SdlPlatform>(std::move(window));
}

}  // namespace eng
