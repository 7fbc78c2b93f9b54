#include <SDL2/SDL.h>

#include "engine/platform/options.h"
#include "engine/platform/platform.h"

namespace eng {

namespace {

class SdlPlatform final : public Platform {
public:
    SdlPlatform(SDL_Window* window) : m_Window(window) {}
    ~SdlPlatform() override {
        if (m_Window) SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    void Attach(World&, Console&, StateDump&) override {}

    bool PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return false;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
                m_Fullscreen = !m_Fullscreen;
                SDL_SetWindowFullscreen(m_Window, m_Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            }
        }
        return true;
    }

    void Present() override {}

    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "screenshots need the renderer";
        return false;
    }

    void Detach() override {}

private:
    SDL_Window* m_Window;
    bool m_Fullscreen = false;
};

}  // namespace

std::unique_ptr<Platform> Platform::CreateWindowed(const std::string& title, const Options& options,
                                                   std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    return std::make_unique<SdlPlatform>(window);
}

}  // namespace eng
