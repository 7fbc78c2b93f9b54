#pragma once
// Opens a real window for the tests that need a GL context. The GL driver
// keeps a few allocations until its library is unloaded at exit, where the
// leak checker can no longer name it; those are made with leak tracking off.
#include <memory>

#include "engine/render/window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace eng {

// Runs `fn` with leak tracking off (when built with the leak checker).
template <class Fn>
auto WithoutLeakTracking(Fn&& fn) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler disabler;
#endif
    return fn();
}

inline std::unique_ptr<Window> OpenTestWindow(bool embedded = false) {
    return WithoutLeakTracking([embedded] {
        WindowConfig cfg;
        cfg.vsync = false;
        cfg.embedded = embedded;
        return Window::Create(cfg);
    });
}

}  // namespace eng
