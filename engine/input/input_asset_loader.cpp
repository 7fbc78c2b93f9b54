/*
 * Builds an action asset from JSON text and gathers the mistakes met on the way instead of
 * stopping at the first. Loading a file reads it whole and passes the text on for parsing, and the
 * parsed root goes to an AssetReader. The reader walks down from asset to map, action and binding,
 * adding an item to its parent once the fields it cannot do without have passed. It carries the
 * JSON path along to name the field of an issue. Issues collect in the reader, so they are taken
 * out only after the walk.
 */
#include "engine/input/input_asset_loader.h"

#include <array>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/input_binding.h"
#include "engine/input/input_processor.h"

namespace eng {
namespace {

using nlohmann::json;

// Must keep the order of CompositePart, as the index here is also the index into binding.parts: 2
// is "left" here and Left there.
constexpr std::array<std::string_view, 4> kPartNames = {"up", "down", "left", "right"};

// Serves one document. A read that fails records its own issue before it returns, so callers just
// stop or skip and add no message.
class AssetReader {
public:
    explicit AssetReader(std::string_view file) : m_File(file) {}

    // Only records. Whether to go on is up to the caller, and some issues, such as an unknown
    // field, leave the item in place.
    void Issue(const std::string& field, std::string reason) {
        m_Issues.push_back({m_File, field, std::move(reason)});
    }
    // Moves the list out, so call it once, after the last read.
    std::vector<InputAssetIssue> TakeIssues() { return std::move(m_Issues); }

    std::unique_ptr<InputActionAsset> ReadAsset(const json& root) {
        // The keyed lookups below need an object, so another kind of JSON value ends here with no
        // asset.
        if (!root.is_object()) {
            Issue("", "the asset is not a JSON object");
            return nullptr;
        }
        RejectUnknown(root, "", {"name", "maps"});
        std::string name;
        // Without a usable name there is no asset at all, while one with a name but no usable maps
        // array still comes back, empty.
        if (!RequireString(root, "name", "", name)) return nullptr;
        auto asset = std::make_unique<InputActionAsset>(name);
        const json* maps = RequireArray(root, "maps", "");
        if (!maps) return asset;
        // A bad map is skipped and the ones after it are still read. The index is the position in
        // the JSON array, so skipped maps don't shift it.
        for (size_t i = 0; i < maps->size(); ++i)
            ReadMap((*maps)[i], "maps[" + std::to_string(i) + "]", *asset);
        return asset;
    }

private:
    // Root fields get no prefix: "" and "name" give "name", while "maps[0]" and "name" give
    // "maps[0].name".
    static std::string Field(const std::string& at, std::string_view key) {
        return at.empty() ? std::string(key) : at + "." + std::string(key);
    }

    // Reports extra keys without stopping the load. This is what catches a misspelt optional key
    // such as "bindings", which would otherwise just look absent.
    void RejectUnknown(const json& object, const std::string& at,
                       std::initializer_list<std::string_view> known) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool isKnown = false;
            for (std::string_view k : known) isKnown |= it.key() == k;
            if (!isKnown) Issue(Field(at, it.key()), "unknown field");
        }
    }

    // An empty string fails too. When the key is missing or of the wrong type, out stays as it
    // was.
    bool RequireString(const json& object, std::string_view key, const std::string& at, std::string& out) {
        const auto it = object.find(key);
        if (it == object.end()) {
            Issue(Field(at, key), "missing");
            return false;
        }
        if (!it->is_string()) {
            Issue(Field(at, key), "must be a string");
            return false;
        }
        out = it->get<std::string>();
        if (out.empty()) {
            Issue(Field(at, key), "is empty");
            return false;
        }
        return true;
    }

    // Absent is fine (empty); present but not a string is an issue.
    bool OptionalString(const json& object, std::string_view key, const std::string& at, std::string& out) {
        const auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_string()) {
            Issue(Field(at, key), "must be a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // The pointer reaches into the object passed in, so it lasts only as long as that JSON. An
    // empty array passes, and the caller's loop then runs zero times.
    const json* RequireArray(const json& object, std::string_view key, const std::string& at) {
        const auto it = object.find(key);
        if (it == object.end()) {
            Issue(Field(at, key), "missing");
            return nullptr;
        }
        if (!it->is_array()) {
            Issue(Field(at, key), "must be an array");
            return nullptr;
        }
        return &*it;
    }

    // Parses into a local list and moves it to out only when the whole text has passed, so on
    // failure out keeps what it had. The caller decides what a failure costs: ReadBinding drops
    // the binding, ReadAction keeps the action without processors.
    bool ReadProcessors(const json& object, const std::string& at, InputControlType controlType,
                        std::vector<InputProcessor>& out) {
        std::string text;
        // An absent key leaves the text empty, so it is parsed just like "processors": "".
        if (!OptionalString(object, "processors", at, text)) return false;
        std::vector<InputProcessor> parsed;
        std::string reason;
        if (!ParseProcessors(text, parsed, reason)) {
            Issue(Field(at, "processors"), reason);
            return false;
        }
        // This rule needs the action's control type, which ParseProcessors is not given. One
        // misfit refuses the whole list, so a chain is not applied in part.
        for (const InputProcessor& p : parsed) {
            if (p.NeedsVector2() && controlType != InputControlType::Vector2) {
                Issue(Field(at, "processors"), "\"" + text + "\" works on Vector2 actions only");
                return false;
            }
        }
        out = std::move(parsed);
        return true;
    }

    // A map joins the asset as soon as its name holds, before its actions are looked at. A map
    // whose actions are missing or all bad therefore still exists, empty.
    void ReadMap(const json& node, const std::string& at, InputActionAsset& asset) {
        if (!node.is_object()) {
            Issue(at, "must be an object");
            return;
        }
        RejectUnknown(node, at, {"name", "actions"});
        std::string name;
        if (!RequireString(node, "name", at, name)) return;
        // Checked before AddMap, so of two maps with one name the first stays and the second is
        // dropped with its actions unread.
        if (asset.FindMap(name)) {
            Issue(Field(at, "name"), "a map named \"" + name + "\" already exists");
            return;
        }
        InputActionMap& map = asset.AddMap(name);
        const json* actions = RequireArray(node, "actions", at);
        if (!actions) return;
        for (size_t i = 0; i < actions->size(); ++i)
            ReadAction((*actions)[i], Field(at, "actions[" + std::to_string(i) + "]"), map);
    }

    // Adds the action before its bindings, because each binding is checked against the action's
    // control type. A bad binding is then left out while the action stays.
    void ReadAction(const json& node, const std::string& at, InputActionMap& map) {
        if (!node.is_object()) {
            Issue(at, "must be an object");
            return;
        }
        RejectUnknown(node, at, {"name", "type", "controlType", "processors", "bindings"});
        std::string name, typeText, controlText;
        // All three are read before any is judged, so one run reports a bad name, type and control
        // type together.
        const bool named = RequireString(node, "name", at, name);
        const bool typed = RequireString(node, "type", at, typeText);
        const bool controlled = RequireString(node, "controlType", at, controlText);
        // Placeholders until the parsers fill them; the sound flag keeps them from reaching
        // AddAction after a failure.
        InputActionType type{};
        InputControlType controlType{};
        bool sound = named && typed && controlled;
        // The typed test avoids a second message about a type already reported as missing or
        // empty.
        if (typed && !ParseInputActionType(typeText, type)) {
            Issue(Field(at, "type"), "\"" + typeText + "\" is not Value, Button or PassThrough");
            sound = false;
        }
        if (controlled && !ParseInputControlType(controlText, controlType)) {
            Issue(Field(at, "controlType"), "\"" + controlText + "\" is not Button, Axis or Vector2");
            sound = false;
        }
        if (named && map.FindAction(name)) {
            Issue(Field(at, "name"),
                  "an action named \"" + name + "\" already exists in map \"" + map.Name() + "\"");
            sound = false;
        }
        // Leaves before the bindings, which would otherwise be checked against a control type that
        // may not have been read.
        if (!sound) return;
        std::vector<InputProcessor> processors;
        ReadProcessors(node, at, controlType, processors);
        InputAction& action = map.AddAction(name, type, controlType);
        for (const InputProcessor& p : processors) action.AddProcessor(p);
        // Bindings are optional, so absence is tested first; RequireArray would report it as
        // missing.
        if (!node.contains("bindings")) return;
        const json* bindings = RequireArray(node, "bindings", at);
        if (!bindings) return;
        for (size_t i = 0; i < bindings->size(); ++i)
            ReadBinding((*bindings)[i], Field(at, "bindings[" + std::to_string(i) + "]"), action);
    }

    // Fills a local binding and adds it last, so each early return leaves the action as it was.
    void ReadBinding(const json& node, const std::string& at, InputAction& action) {
        if (!node.is_object()) {
            Issue(at, "must be an object");
            return;
        }
        RejectUnknown(node, at, {"path", "composite", "parts", "processors"});
        const bool hasPath = node.contains("path"), hasComposite = node.contains("composite");
        // Equal flags mean both keys or neither. With only a path they are true and false, and
        // reading goes on.
        if (hasPath == hasComposite) {
            Issue(at, hasPath ? "has both a path and a composite" : "needs a path or a composite");
            return;
        }
        InputBinding binding;
        std::string reason;
        if (hasPath) {
            std::string path;
            if (!RequireString(node, "path", at, path)) return;
            if (!InputBinding::FromPath(path, binding, reason)) {
                Issue(Field(at, "path"), reason);
                return;
            }
            // Reported only: the path itself is valid, so the binding is still added.
            if (node.contains("parts")) Issue(Field(at, "parts"), "only a composite has parts");
        } else if (!ReadComposite(node, at, action, binding)) {
            return;
        }
        // Has to follow the path, because FromPath replaces the whole binding and would wipe
        // processors read before it.
        if (!ReadProcessors(node, at, action.ControlType(), binding.processors)) return;
        action.AddBinding(std::move(binding));
    }

    // Fills the binding as it goes, so after a false return it may be half written and must be
    // thrown away, as ReadBinding does.
    bool ReadComposite(const json& node, const std::string& at, const InputAction& action,
                       InputBinding& binding) {
        std::string composite, reason;
        if (!RequireString(node, "composite", at, composite)) return false;
        if (!ParseComposite2D(composite, binding.mode, reason)) {
            Issue(Field(at, "composite"), reason);
            return false;
        }
        // A composite yields two axes, so Button and Axis actions are refused before the parts are
        // read.
        if (action.ControlType() != InputControlType::Vector2) {
            Issue(Field(at, "composite"), "\"2D Vector\" needs a Vector2 action");
            return false;
        }
        const auto parts = node.find("parts");
        if (parts == node.end() || !parts->is_object()) {
            Issue(Field(at, "parts"), parts == node.end() ? "missing" : "must be an object");
            return false;
        }
        const std::string partsAt = Field(at, "parts");
        RejectUnknown(*parts, partsAt, {"up", "down", "left", "right"});
        bool sound = true;
        // Goes on after a bad part, so two wrong paths give two issues; the sound flag remembers
        // the failure.
        for (size_t i = 0; i < kPartNames.size(); ++i) {
            std::string path;
            if (!RequireString(*parts, kPartNames[i], partsAt, path)) {
                sound = false;
                continue;
            }
            if (!ParseControlPath(path, binding.parts[i], reason)) {
                Issue(Field(partsAt, kPartNames[i]), reason);
                sound = false;
            }
        }
        binding.isComposite = true;
        binding.text = composite;
        return sound;
    }

    std::string m_File;
    std::vector<InputAssetIssue> m_Issues;
};

// "line 3, column 7" for a byte offset into the text.
std::string Position(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

InputAssetLoadResult ParseInputActionAsset(std::string_view text, std::string_view fileName) {
    InputAssetLoadResult result;
    AssetReader reader(fileName);
    json root;
    // parse_error derives from json::exception, so its handler has to come first to be reached.
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // The library's message repeats the position; keep only its reason.
        std::string what = e.what();
        const size_t colon = what.rfind(": ");
        const std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
        // The library counts bytes from 1, Position from 0. The test keeps a 0 from wrapping to a
        // huge unsigned offset.
        reader.Issue("", "bad JSON at " + Position(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + reason);
        result.issues = reader.TakeIssues();
        return result;
    } catch (const json::exception& e) {
        // A number beyond a double, for one.
        reader.Issue("", std::string("bad JSON: ") + e.what());
        result.issues = reader.TakeIssues();
        return result;
    }
    result.asset = reader.ReadAsset(root);
    result.issues = reader.TakeIssues();
    return result;
}

InputAssetLoadResult LoadInputActionAsset(const std::filesystem::path& file) {
    const std::string label = file.filename().string();
    // Binary mode leaves line endings untranslated, so byte offsets match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        InputAssetLoadResult result;
        result.issues.push_back({label, "", "cannot open " + file.string()});
        return result;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which the parser then reports as bad JSON.
    text << in.rdbuf();
    return ParseInputActionAsset(text.str(), label);
}

}  // namespace eng
