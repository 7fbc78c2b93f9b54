/*
 * Opens an SDL window with an OpenGL or OpenGL ES context and keeps Screen informed of its pixel
 * size. Create is the way to get a Window: it checks for a display, starts SDL video, sets the
 * attributes, then makes the window and the context, and any of these failing to deliver yields a
 * log entry and nullptr. Once the SDL window exists, the destructor does the cleanup, for early
 * returns too. SyncSize updates the cached drawable size and Screen together.
 */
#include "engine/render/window.h"

#include <cstdlib>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace eng {

// Looks only at the environment, where an empty value counts as unset. A set variable does not
// prove that the display answers, so Create still checks what SDL reports.
bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

std::unique_ptr<Window> Window::Create(const WindowConfig& config) {
    if (!DisplayAvailable()) {
        Log::Error("No display: cannot open a window (set DISPLAY, or run headless)");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Format(LogLevel::Error, "SDL video could not start: %s", SDL_GetError());
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        config.embedded ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, config.embedded ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Window> w(new Window());
    w->m_Window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config.width > 0 ? config.width : 1280,
                                   config.height > 0 ? config.height : 720, flags);
    if (!w->m_Window) {
        Log::Format(LogLevel::Error, "The window could not be created: %s", SDL_GetError());
        // The destructor stops SDL video only if there is a window, so this path has to balance
        // SDL_InitSubSystem itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->m_Target = config.embedded ? ShaderTarget::Embedded : ShaderTarget::Desktop;
    const char* wanted = config.embedded ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
    w->m_Context = SDL_GL_CreateContext(w->m_Window);
    if (!w->m_Context) {
        Log::Format(LogLevel::Error, "No %s context: %s", wanted, SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->m_Window, w->m_Context);
    // libepoxy gives ten times the major version plus the minor, so 3.3 is 33. It asks the current
    // context, which is why this follows SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < (config.embedded ? 30 : 33)) {
        Log::Format(LogLevel::Error, "%s is needed, the driver offers %d.%d", wanted, epoxy_gl_version() / 10,
                    epoxy_gl_version() % 10);
        return nullptr;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->m_RendererName = renderer ? renderer : "unknown";
    w->SetVSync(config.vsync);
    w->SyncSize();
    float ddpi = 0.0f;
    // The DPI is optional: if the query fails, Screen keeps its value and the window still opens.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w->m_Window), &ddpi, nullptr, nullptr) == 0)
        Screen::SetDpi(ddpi);
    Log::Format(LogLevel::Info, "Window %dx%d (drawable %dx%d), OpenGL %d.%d on %s", w->Width(), w->Height(),
                w->m_DrawableWidth, w->m_DrawableHeight, epoxy_gl_version() / 10, epoxy_gl_version() % 10,
                w->m_RendererName.c_str());
    return w;
}

// Also runs for a half-built Window when Create gives up, hence the null checks. The context goes
// before the window it was made for.
Window::~Window() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    return h;
}

void Window::SyncSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised: keep the last size
    m_DrawableWidth = w;
    m_DrawableHeight = h;
    Screen::SetSize(w, h);
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The switch can change the drawable size, so it is published at once instead of waiting for a
    // resize event.
    SyncSize();
}

// The swap interval applies to the current GL context, so this window's must be current.
bool Window::SetVSync(bool on) {
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        m_VSync = false;
        return true;
    }
    // Adaptive first (late frames tear instead of halving the rate), then plain.
    m_VSync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    return m_VSync;
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(m_Window, m_Context);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(m_Window);
}

}  // namespace eng
