#pragma once
// Reads the fields of one JSON object into a record, reporting every field
// that is missing, of the wrong type or out of range under its full path
// ("itemCategories[2].Items[4].stackSize"). A field that cannot be read keeps
// its default, so reading goes on and later problems are found too.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/asset_ref.h"
#include "game/core/config/enum_names.h"
#include "game/core/config/issue_collector.h"

namespace Tarnwick {

enum class Presence { Required, Optional };

// What a number must satisfy beyond its type.
enum class NumberRule { Any, NonNegative, Positive, Fraction };

// A whole number that counts or sizes something the game builds or adds up:
// bounded on both sides, so a typo cannot make the game allocate for hours.
struct CountRange {
    int32_t least = 0;
    int32_t most = 0;
};

class JsonObjectReader {
public:
    // `node` must outlive the reader; a node that is no object is reported once.
    JsonObjectReader(const nlohmann::json& node, std::string path, IssueCollector& issues);

    bool IsObject() const { return m_Node.is_object(); }
    std::string PathOf(std::string_view key) const;
    static std::string ElementPath(const std::string& arrayPath, size_t index);

    void Read(std::string_view key, std::string& out, Presence presence = Presence::Required);
    // A required string that must not be empty: a key other data refers to.
    void ReadName(std::string_view key, std::string& out);
    void ReadName(std::string_view key, eng::TemplateRef& out) { ReadName(key, out.name); }
    void Read(std::string_view key, bool& out, Presence presence = Presence::Required);
    void Read(std::string_view key, int32_t& out, NumberRule rule = NumberRule::Any,
              Presence presence = Presence::Required);
    void Read(std::string_view key, int32_t& out, CountRange range, Presence presence = Presence::Required);
    void Read(std::string_view key, float& out, NumberRule rule = NumberRule::Any,
              Presence presence = Presence::Required);
    void Read(std::string_view key, eng::SpriteRef& out);
    void Read(std::string_view key, std::vector<std::string>& out);
    void Read(std::string_view key, std::vector<int32_t>& out, CountRange range);
    void Read(std::string_view key, std::vector<float>& out, NumberRule rule = NumberRule::Any);

    template <typename E>
    requires std::is_enum_v<E>
    void Read(std::string_view key, E& out, Presence presence = Presence::Required) {
        const nlohmann::json* value = Field(key, presence);
        if (value) ReadEnumValue(*value, PathOf(key), out);
    }

    // The object under `key`, read by `readOne(JsonObjectReader&)`; false when
    // it is absent or no object. Unknown fields inside it are reported.
    template <typename ReadOne>
    bool ReadObject(std::string_view key, ReadOne readOne, Presence presence = Presence::Required) {
        const nlohmann::json* node = Object(key, presence);
        if (!node) return false;
        JsonObjectReader child(*node, PathOf(key), m_Issues);
        readOne(child);
        child.ReportUnknownFields();
        return true;
    }

    // One element of `out` per entry of the array under `key`, each read by
    // `readOne(JsonObjectReader&, T&)`. Elements that are no object keep their
    // defaults and are reported.
    template <typename T, typename ReadOne>
    void ReadObjects(std::string_view key, std::vector<T>& out, ReadOne readOne,
                     Presence presence = Presence::Required) {
        const nlohmann::json* list = Array(key, presence);
        if (!list) return;
        const std::string path = PathOf(key);
        out.clear();
        out.resize(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            JsonObjectReader child((*list)[i], ElementPath(path, i), m_Issues);
            if (!child.IsObject()) continue;
            readOne(child, out[i]);
            child.ReportUnknownFields();
        }
    }

    // The nested object or array under `key`; nullptr when it is absent
    // (reported if required) or of another type (reported).
    const nlohmann::json* Object(std::string_view key, Presence presence = Presence::Required);
    const nlohmann::json* Array(std::string_view key, Presence presence = Presence::Required);

    // Reports a problem of this object's own content, e.g. a broken relation
    // between two of its fields; `key` empty means the object itself.
    void Report(std::string_view key, std::string reason);

    // A top-level "_doc" (text or list of lines) for the people who edit the file.
    void AllowDoc();
    // Fields that no Read asked for: usually a misspelt name.
    void ReportUnknownFields();

    // Element readers, shared with the callers that walk arrays themselves.
    bool ReadStringValue(const nlohmann::json& value, const std::string& path, std::string& out);
    bool ReadIntValue(const nlohmann::json& value, const std::string& path, int32_t& out, NumberRule rule);
    bool ReadCountValue(const nlohmann::json& value, const std::string& path, int32_t& out, CountRange range);
    bool ReadFloatValue(const nlohmann::json& value, const std::string& path, float& out, NumberRule rule);

    template <typename E>
    bool ReadEnumValue(const nlohmann::json& value, const std::string& path, E& out) {
        if (!value.is_string()) {
            Mistyped(value, path, "a name of " + std::string(EnumNameTable<E>::typeName));
            return false;
        }
        const std::string& name = value.get_ref<const std::string&>();
        if (const auto parsed = EnumFromName<E>(name)) {
            out = *parsed;
            return true;
        }
        m_Issues.Report(path, "\"" + name + "\" is no " + std::string(EnumNameTable<E>::typeName) +
                                  " (one of " + EnumNameList<E>() + ")");
        return false;
    }

private:
    const nlohmann::json* Field(std::string_view key, Presence presence);
    void Mistyped(const nlohmann::json& value, const std::string& path, const std::string& expected);
    template <typename T, typename ReadOne>
    void ReadList(std::string_view key, std::vector<T>& out, ReadOne readOne);

    const nlohmann::json& m_Node;
    std::string m_Path;
    IssueCollector& m_Issues;
    std::vector<std::string> m_KnownKeys;
};

}  // namespace Tarnwick
