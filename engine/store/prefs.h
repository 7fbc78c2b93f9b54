#pragma once
// Static access to the installed key-value store for game code, which reads and
// writes its settings and saved game without holding a store. The platform
// installs the store it opened; until then (and in tests) a process-local
// in-memory store is used, so reads and writes always land somewhere.
#include <string>
#include <string_view>

namespace eng {

class KeyValueStore;

namespace Prefs {

// Null goes back to the in-memory store. The store stays owned by the caller.
void Install(KeyValueStore* store);
// Uninstalls `store` if it is the installed one; a store calls this when it is destroyed.
void Uninstall(const KeyValueStore* store);
KeyValueStore& Store();

int GetInt(std::string_view key, int def = 0);
// A stored NaN or infinity reads as `def`: game code uses these values unchecked.
float GetFloat(std::string_view key, float def = 0.f);
std::string GetString(std::string_view key, std::string_view def = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Commits what is queued now instead of at the end of the frame; true when nothing is left queued.
bool Save();

}  // namespace Prefs

}  // namespace eng
