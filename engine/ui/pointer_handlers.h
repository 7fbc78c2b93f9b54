#pragma once
// Interfaces a component implements to receive pointer events. The event
// system sends each event to the first object, from the one under the
// pointer up through its parents, that has an enabled component with the
// handler, and calls every such component on that object.
//
//   down        pointer went down over the object
//   up          the pointer that went down over it was lifted (anywhere)
//   click       lifted over the same object it went down on, without a drag
//   begin drag  moved beyond the drag threshold while down
//   drag        each move while dragging
//   drop        a drag ended over this object (after up and before end drag)
//   end drag    the drag this object began is over
#include "engine/ui/pointer_event_data.h"

namespace eng {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

// The object a drag belongs to is the one with this handler.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
    // True for controls that follow the finger from the first move (sliders,
    // sticks) instead of waiting for the drag threshold.
    virtual bool DragStartsAtOnce() const { return false; }
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEventData& event) = 0;
};

}  // namespace eng
