#pragma once
// Binds a button's click to an operation of the component that owns the
// button; a click that arrives after the owner is gone does nothing.
#include "engine/core/object.h"
#include "engine/ui/button.h"

template <class T, class R>
void ListenClick(const eng::Ref<eng::Button>& button, T& owner, R (T::*action)()) {
    eng::Button* b = button.Get();
    if (!b) return;
    b->OnClick().AddListener([self = eng::Ref<T>(&owner), action] {
        if (self.Alive()) (self.Get()->*action)();
    });
}
