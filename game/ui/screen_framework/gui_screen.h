#pragma once
// Base of every full-screen or pop-up panel. A screen sits on its own object
// in the UI and is shown and hidden, never created or destroyed while the
// game runs: either by activating its object or, with isCanvas, by enabling
// its own canvas. OnShow runs one frame after Show (so the panel's layout and
// every Start of a freshly activated object have run); OnHide runs inside Hide.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "game/ui/screen_framework/igui_listener.h"
#include "game/ui/screen_framework/screen_layer.h"

class GUIScreen : public eng::Component {
public:
    ::ScreenLayer guiLayer = ::ScreenLayer::None;
    int32_t offsetZ = 0;
    eng::Ref<eng::Canvas> _canvas;
    bool isCanvas = false;
    bool showed = false;
    IGuiListener* gameListener = nullptr;
    // While shown, the panel has the fingers and the mouse: the player stands
    // still. The gameplay screen, drawn under play, clears it.
    bool stopsPlayer = true;

    ::ScreenLayer ScreenLayer() const { return guiLayer; }
    int32_t OffsetZ() const { return offsetZ; }
    void SetOffsetZ(int32_t value) { offsetZ = value; }
    bool IsShowed() const { return showed; }

    void Show();
    void Hide();
    void SetGuiListener(IGuiListener* listener);
    void ClearListener();

    virtual void UpdateListener() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    eng::Routine ShowNextFrame();
};
