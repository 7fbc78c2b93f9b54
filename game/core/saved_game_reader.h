#pragma once
// Typed reads of a saved game that treat the store as outside input: a key
// that is absent gives nothing quietly; a key of the wrong type, a float that
// is not finite or a value outside the range the caller allows gives nothing
// and logs one line naming the key and why it was skipped.
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class KeyValueStore;
}

namespace Tarnwick {

class SavedGameReader {
public:
    explicit SavedGameReader(const eng::KeyValueStore& store) : m_Store(store) {}

    std::optional<int> Int(std::string_view key, int min, int max);
    std::optional<float> Float(std::string_view key, float min, float max);
    std::optional<std::string> String(std::string_view key);

    // Logs that `key` was skipped and why; counts it.
    void Skip(std::string_view key, std::string_view why);
    int Skipped() const { return m_Skipped; }

    // "Item_" + 12 -> "Item_12", into a buffer reused between calls.
    const std::string& Key(std::string_view prefix, int index);

private:
    bool HasType(std::string_view key, int type, const char* typeName);

    const eng::KeyValueStore& m_Store;
    int m_Skipped = 0;
    std::string m_Key;
};

}  // namespace Tarnwick
