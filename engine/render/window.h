#pragma once
// The game's window with an OpenGL 3.3 core context (libepoxy loads the
// entry points). Creating one needs a display; Create returns nullptr and
// logs why when there is none, so callers can fall back to headless.
#include <memory>
#include <string>

#include "engine/render/shader_source.h"

struct SDL_Window;

namespace eng {

struct WindowConfig {
    std::string title = "Tarnwick";
    int width = 1280;  // in window units; the drawable may be larger on high-DPI screens
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    bool highDpi = true;
    bool vsync = true;
    bool hidden = false;  // for tests and off-screen captures
};

class Window {
public:
    static std::unique_ptr<Window> Create(const WindowConfig& config);
    // Whether a window could be opened at all (a display is set).
    static bool DisplayAvailable();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int Width() const;  // window units
    int Height() const;
    int DrawableWidth() const { return m_DrawableWidth; }  // pixels
    int DrawableHeight() const { return m_DrawableHeight; }
    // Re-reads the drawable size (after a resize or fullscreen switch) and
    // publishes it as the Screen size.
    void SyncSize();

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    bool VSync() const { return m_VSync; }
    // False when the driver refuses; vsync is then off.
    bool SetVSync(bool on);

    void MakeCurrent();
    void SwapBuffers();

    ShaderTarget Target() const { return ShaderTarget::Desktop; }
    const std::string& RendererName() const { return m_RendererName; }
    SDL_Window* Handle() const { return m_Window; }

private:
    Window() = default;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    int m_DrawableWidth = 0;
    int m_DrawableHeight = 0;
    bool m_VSync = false;
    std::string m_RendererName;
};

}  // namespace eng
