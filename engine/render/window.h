#pragma once
// The game's window with an OpenGL 3.3 core context, or OpenGL ES 3.0 when
// asked (libepoxy loads the entry points either way). Creating one needs a display; Create returns nullptr
// and logs why when there is none, so callers can fall back to headless.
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
    // An OpenGL ES 3.0 context, as phones have; shaders then get the ES prefix.
    bool embedded = false;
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

    ShaderTarget Target() const { return m_Target; }
    const std::string& RendererName() const { return m_RendererName; }
    SDL_Window* Handle() const { return m_Window; }

private:
    Window() = default;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    int m_DrawableWidth = 0;
    int m_DrawableHeight = 0;
    bool m_VSync = false;
    ShaderTarget m_Target = ShaderTarget::Desktop;
    std::string m_RendererName;
};

}  // namespace eng
