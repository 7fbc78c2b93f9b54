/*
 * Turns JSON values into typed fields and sends each problem to a shared IssueCollector instead of
 * stopping. A named read first goes through Field, which notes the key as known and finds the
 * value; a value reader then checks type and range and writes the output only on success. Lists
 * and nested objects extend the path, so a message points at the exact element. The noted keys are
 * what ReportUnknownFields compares against, so it has to run after all reads of that object.
 */
#include "game/core/config/json_object_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarnwick {

namespace {

// The value as the author wrote it, short enough for one line of an error list.
std::string Shown(const nlohmann::json& value) {
    constexpr size_t kMaxShown = 40;
    std::string text = value.dump();
    // The limit counts bytes of the dumped text, quotes included: a 60-byte value is shown as its
    // first 40 bytes and "...".
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

const char* KindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        // The library stores numbers in three ways, which make no difference to someone editing
        // the file.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "a number";
        default:
            return "an unknown value";
    }
}

// Empty when the number satisfies the rule, else the reason.
std::string BrokenRule(double number, const nlohmann::json& value, NumberRule rule) {
    // Zero passes NonNegative but not Positive, and Fraction accepts both 0 and 1. Integers come
    // in as double, which holds every 32-bit value exactly.
    switch (rule) {
        case NumberRule::Any:
            return {};
        case NumberRule::NonNegative:
            return number < 0 ? Shown(value) + " is negative" : std::string();
        case NumberRule::Positive:
            return number <= 0 ? Shown(value) + " must be above 0" : std::string();
        case NumberRule::Fraction:
            return number < 0 || number > 1 ? Shown(value) + " is outside [0, 1]" : std::string();
    }
    return {};
}

}  // namespace

JsonObjectReader::JsonObjectReader(const nlohmann::json& node, std::string path, IssueCollector& issues)
    : m_Node(node), m_Path(std::move(path)), m_Issues(issues) {
    // This must use m_Path, since path has been moved from. After this one message Field returns
    // nullptr for every key, so the reads that follow stay silent.
    if (!m_Node.is_object()) Mistyped(m_Node, m_Path, "an object");
}

// The root has an empty path, so its keys stand alone without a leading dot: "missions" at the
// root, "recipe.duration" below a reader whose path is "recipe".
std::string JsonObjectReader::PathOf(std::string_view key) const {
    if (m_Path.empty()) return std::string(key);
    std::string path = m_Path;
    path += '.';
    path += key;
    return path;
}

std::string JsonObjectReader::ElementPath(const std::string& arrayPath, size_t index) {
    return arrayPath + "[" + std::to_string(index) + "]";
}

const nlohmann::json* JsonObjectReader::Field(std::string_view key, Presence presence) {
    if (!m_Node.is_object()) return nullptr;
    // The key is noted before the lookup and even if it is absent. Asking for the same key twice
    // is harmless here, but a missing required key would be reported each time.
    m_KnownKeys.emplace_back(key);
    const auto found = m_Node.find(key);
    // The pointer leads into the parsed document and is valid only while that stays alive and
    // unchanged. A field holding null counts as present and is left to the type checks.
    if (found != m_Node.end()) return &*found;
    if (presence == Presence::Required) m_Issues.Report(PathOf(key), "missing");
    return nullptr;
}

void JsonObjectReader::Mistyped(const nlohmann::json& value, const std::string& path,
                                const std::string& expected) {
    // Objects and arrays are named but not printed. A text in place of a number gives: expected a
    // whole number, got a string "12".
    m_Issues.Report(path, "expected " + expected + ", got " + KindName(value) +
                              (value.is_structured() ? std::string() : " " + Shown(value)));
}

bool JsonObjectReader::ReadStringValue(const nlohmann::json& value, const std::string& path,
                                       std::string& out) {
    if (!value.is_string()) {
        Mistyped(value, path, "a string");
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool JsonObjectReader::ReadIntValue(const nlohmann::json& value, const std::string& path, int32_t& out,
                                    NumberRule rule) {
    // The library stores a number by how it is written, so 3.0 and 1e3 are floats and are refused
    // here although their values are whole.
    if (value.is_number_float()) {
        m_Issues.Report(path, "expected a whole number, got " + Shown(value));
        return false;
    }
    if (!value.is_number_integer()) {
        Mistyped(value, path, "a whole number");
        return false;
    }
    // Unsigned values are compared as unsigned first. Read as int64_t, 18446744073709551615 would
    // turn into -1 and seem to fit. The largest value accepted is 2147483647.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                          : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) {
        m_Issues.Report(path, Shown(value) + " does not fit a 32-bit integer");
        return false;
    }
    const auto number = static_cast<int32_t>(value.get<int64_t>());
    if (std::string broken = BrokenRule(number, value, rule); !broken.empty()) {
        m_Issues.Report(path, std::move(broken));
        return false;
    }
    out = number;
    return true;
}

bool JsonObjectReader::ReadCountValue(const nlohmann::json& value, const std::string& path, int32_t& out,
                                      CountRange range) {
    // A local takes the value first, so a number outside the range leaves out untouched.
    int32_t number = 0;
    if (!ReadIntValue(value, path, number, NumberRule::Any)) return false;
    // Both ends of the range are allowed. The wording follows the lower bound: -1 with least 0 "is
    // negative", 0 with least 1 "must be above 0", 2 with least 3 "is below 3".
    if (number < range.least) {
        m_Issues.Report(path,
                        Shown(value) + (range.least == 0   ? " is negative"
                                        : range.least == 1 ? " must be above 0"
                                                           : " is below " + std::to_string(range.least)));
        return false;
    }
    if (number > range.most) {
        m_Issues.Report(path,
                        Shown(value) + " is above the most the game takes, " + std::to_string(range.most));
        return false;
    }
    out = number;
    return true;
}

bool JsonObjectReader::ReadFloatValue(const nlohmann::json& value, const std::string& path, float& out,
                                      NumberRule rule) {
    if (!value.is_number()) {
        Mistyped(value, path, "a number");
        return false;
    }
    // Reading as double lets the size be checked before narrowing: 1e39 is a finite double but is
    // beyond the float maximum of about 3.4e38. Whole numbers such as 5 are accepted too.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        m_Issues.Report(path, Shown(value) + " does not fit a float");
        return false;
    }
    if (std::string broken = BrokenRule(number, value, rule); !broken.empty()) {
        m_Issues.Report(path, std::move(broken));
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

void JsonObjectReader::Read(std::string_view key, std::string& out, Presence presence) {
    if (const nlohmann::json* value = Field(key, presence)) ReadStringValue(*value, PathOf(key), out);
}

void JsonObjectReader::ReadName(std::string_view key, std::string& out) {
    const nlohmann::json* value = Field(key, Presence::Required);
    // Leaving here after a missing or mistyped field keeps it to one message, since out may still
    // be empty by default.
    if (!value || !ReadStringValue(*value, PathOf(key), out)) return;
    if (out.empty()) m_Issues.Report(PathOf(key), "is empty");
}

void JsonObjectReader::Read(std::string_view key, bool& out, Presence presence) {
    const nlohmann::json* value = Field(key, presence);
    if (!value) return;
    // Only JSON true and false pass; 0, 1 and "true" are reported.
    if (!value->is_boolean()) {
        Mistyped(*value, PathOf(key), "true or false");
        return;
    }
    out = value->get<bool>();
}

void JsonObjectReader::Read(std::string_view key, int32_t& out, NumberRule rule, Presence presence) {
    if (const nlohmann::json* value = Field(key, presence)) ReadIntValue(*value, PathOf(key), out, rule);
}

void JsonObjectReader::Read(std::string_view key, int32_t& out, CountRange range, Presence presence) {
    if (const nlohmann::json* value = Field(key, presence)) ReadCountValue(*value, PathOf(key), out, range);
}

void JsonObjectReader::Read(std::string_view key, float& out, NumberRule rule, Presence presence) {
    if (const nlohmann::json* value = Field(key, presence)) {
        ReadFloatValue(*value, PathOf(key), out, rule);
    }
}

// Only the name is read, as a required string that may be empty, because this goes through the
// plain string Read and not ReadName.
void JsonObjectReader::Read(std::string_view key, eng::SpriteRef& out) {
    Read(key, out.name);
}

// The body is in this source file, so the vector overloads that use it have to be here as well.
template <typename T, typename ReadOne>
void JsonObjectReader::ReadList(std::string_view key, std::vector<T>& out, ReadOne readOne) {
    const nlohmann::json* list = Array(key);
    if (!list) return;
    const std::string path = PathOf(key);
    // Old contents are replaced and every slot starts at its default, so indexes match the file.
    // As int32_t, [1, "x", 3] becomes 1, 0, 3, with "x" reported at index 1.
    out.assign(list->size(), T{});
    for (size_t i = 0; i < list->size(); ++i) readOne((*list)[i], ElementPath(path, i), out[i]);
}

void JsonObjectReader::Read(std::string_view key, std::vector<std::string>& out) {
    ReadList(key, out, [this](const nlohmann::json& value, const std::string& path, std::string& element) {
        ReadStringValue(value, path, element);
    });
}

void JsonObjectReader::Read(std::string_view key, std::vector<int32_t>& out, CountRange range) {
    ReadList(key, out, [this, range](const nlohmann::json& value, const std::string& path, int32_t& element) {
        ReadCountValue(value, path, element, range);
    });
}

void JsonObjectReader::Read(std::string_view key, std::vector<float>& out, NumberRule rule) {
    ReadList(key, out, [this, rule](const nlohmann::json& value, const std::string& path, float& element) {
        ReadFloatValue(value, path, element, rule);
    });
}

const nlohmann::json* JsonObjectReader::Object(std::string_view key, Presence presence) {
    const nlohmann::json* value = Field(key, presence);
    if (value && !value->is_object()) {
        Mistyped(*value, PathOf(key), "an object");
        return nullptr;
    }
    return value;
}

const nlohmann::json* JsonObjectReader::Array(std::string_view key, Presence presence) {
    const nlohmann::json* value = Field(key, presence);
    if (value && !value->is_array()) {
        Mistyped(*value, PathOf(key), "an array");
        return nullptr;
    }
    return value;
}

// The key may itself be a path below this object: "buildSet.nameTxt" from the reader at
// "itemCategories[2].Items[4]" is reported with both parts joined by a dot.
void JsonObjectReader::Report(std::string_view key, std::string reason) {
    m_Issues.Report(key.empty() ? m_Path : PathOf(key), std::move(reason));
}

void JsonObjectReader::AllowDoc() {
    // Asking through Field also marks "_doc" as known, so this must run before
    // ReportUnknownFields. An empty list passes the check below.
    const nlohmann::json* doc = Field("_doc", Presence::Optional);
    if (!doc || doc->is_string()) return;
    const bool lines =
        doc->is_array() &&
        std::all_of(doc->begin(), doc->end(), [](const nlohmann::json& line) { return line.is_string(); });
    if (!lines) Mistyped(*doc, PathOf("_doc"), "a text or a list of lines");
}

void JsonObjectReader::ReportUnknownFields() {
    // Iterating an array with items() would yield its indexes as keys, and each would be reported
    // as an unknown field.
    if (!m_Node.is_object()) return;
    for (const auto& [key, value] : m_Node.items()) {
        // Only this object's own keys are compared; nested objects are checked by their own
        // readers.
        if (std::find(m_KnownKeys.begin(), m_KnownKeys.end(), key) == m_KnownKeys.end()) {
            m_Issues.Report(PathOf(key), "unknown field");
        }
    }
}

}  // namespace Tarnwick
