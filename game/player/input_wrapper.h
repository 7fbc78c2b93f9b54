#pragma once
// What the wrappers of the shipped action assets share: owning the asset,
// switching it on and off, and the map handle their per-action accessors
// sit on.
#include <memory>
#include <utility>

#include "engine/input/input_action_asset.h"

namespace Tarnwick {

class InputMapActions {
public:
    eng::InputActionMap& Get() const { return *m_Map; }
    void Enable() const { m_Map->Enable(); }
    void Disable() const { m_Map->Disable(); }
    bool enabled() const { return m_Map->Enabled(); }

protected:
    explicit InputMapActions(eng::InputActionMap& map) : m_Map(&map) {}
    eng::InputAction& Action(const char* name) const { return *m_Map->FindAction(name); }

private:
    eng::InputActionMap* m_Map;
};

class InputAssetWrapper {
public:
    InputAssetWrapper(const InputAssetWrapper&) = delete;
    InputAssetWrapper& operator=(const InputAssetWrapper&) = delete;

    eng::InputActionAsset& asset() const { return *m_Asset; }
    void Enable() const { m_Asset->Enable(); }
    void Disable() const { m_Asset->Disable(); }

protected:
    explicit InputAssetWrapper(std::unique_ptr<eng::InputActionAsset> asset) : m_Asset(std::move(asset)) {}
    ~InputAssetWrapper() = default;

    std::unique_ptr<eng::InputActionAsset> m_Asset;
};

}  // namespace Tarnwick
