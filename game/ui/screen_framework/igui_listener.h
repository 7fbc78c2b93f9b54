#pragma once
// Marks an object that listens to a screen. Nothing in the game is one yet;
// screens only keep it and tell themselves when it changes.
class IGuiListener {
public:
    virtual ~IGuiListener() = default;
};
