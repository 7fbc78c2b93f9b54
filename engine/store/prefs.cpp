/*
 * Routes each settings call to one process-wide store pointer, set by Install and cleared by
 * Uninstall. The accessors ask Store() for the target on every call, so a newly installed store
 * takes effect at the next read or write.
 */
#include "engine/store/prefs.h"

#include <cmath>
#include <memory>

#include "engine/store/key_value_store.h"

namespace eng::Prefs {

namespace {
KeyValueStore* g_Installed = nullptr;
}  // namespace

void Install(KeyValueStore* store) {
    g_Installed = store;
}

void Uninstall(const KeyValueStore* store) {
    // Destroying a store that has already been replaced must not disconnect its successor.
    if (g_Installed == store) g_Installed = nullptr;
}

KeyValueStore& Store() {
    if (g_Installed) return *g_Installed;
    // Built on first use; values written here are not carried over to a store installed later.
    static const std::unique_ptr<KeyValueStore> fallback = KeyValueStore::InMemory();
    return *fallback;
}

int GetInt(std::string_view key, int def) {
    return Store().GetInt(key, def);
}
float GetFloat(std::string_view key, float def) {
    const float value = Store().GetFloat(key, def);
    return std::isfinite(value) ? value : def;
}
std::string GetString(std::string_view key, std::string_view def) {
    return Store().GetString(key, def);
}
void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void DeleteAll() {
    Store().DeleteAll();
}
bool Save() {
    return Store().Commit();
}

}  // namespace eng::Prefs
