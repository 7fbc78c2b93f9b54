/*
 * Connects the clock, app lifecycle, scenes, objects and key-value store to text commands, and
 * reports the clock, scene and store as JSON. Handlers that take arguments check them before they
 * change anything, then return an ok, usage or fail result. Word 0 of the arguments is the
 * command's own name, so a command with one argument tests for size 2. The handlers and the dump
 * provider hold references, not copies: they act on live state, and the world, store and quit flag
 * must outlive them.
 */
#include "engine/platform/engine_commands.h"

#include "engine/automation/console.h"
#include "engine/automation/state_dump.h"
#include "engine/core/app_lifecycle.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"

namespace eng {

namespace {}  // namespace

void RegisterEngineCommands(Console& console, const EngineCommandTargets& t) {
    // The handlers capture these references, which bind to the objects behind `t` and not to `t`
    // itself, so the targets struct may be a temporary.
    World& world = t.world;
    KeyValueStore& store = t.store;
    bool& quit = t.quitRequested;

    console.Register("timescale", "timescale S", "Sets the game clock's speed (0 pauses, 1 is normal).",
                     [&world](const CommandArgs& a) {
                         float s = 0.0f;
                         if (a.size() != 2 || !ParseFloat(a[1], s) || s < 0.0f || s > 100.0f)
                             return CommandResult::Usage("timescale S (0..100)");
                         world.Time().timeScale = s;
                         return CommandResult::Ok();
                     });
    console.Register("app", "app background|foreground",
                     "The app goes to the background (focus lost, minimised) or comes back.",
                     [](const CommandArgs& a) {
                         if (a.size() == 2 && a[1] == "background") {
                             // No state is kept here, so repeating "app background" raises the
                             // event again.
                             AppLifecycle::Raise(AppEvent::Background);
                             return CommandResult::Ok();
                         }
                         if (a.size() == 2 && a[1] == "foreground") {
                             AppLifecycle::Raise(AppEvent::Foreground);
                             return CommandResult::Ok();
                         }
                         return CommandResult::Usage("app background|foreground");
                     });
    console.Register("quit", "quit", "Ends the game after this frame.", [&quit](const CommandArgs&) {
        // Only sets the caller's flag and returns normally; extra words after "quit" are ignored.
        quit = true;
        return CommandResult::Ok();
    });
    console.Register("scene", "scene NAME", "Loads a scene at the end of this frame.",
                     [&world](const CommandArgs& a) {
                         if (a.size() != 2) return CommandResult::Usage("scene NAME");
                         // Checking the name now gives a mistyped scene an error at once, while
                         // the command that asked for it can still report it.
                         if (!SceneRegistry::Find(a[1]))
                             return CommandResult::Fail("no scene named \"" + a[1] + "\"");
                         world.LoadScene(a[1]);
                         return CommandResult::Ok();
                     });
    console.Register(
        "move", "move OBJECT X Y Z", "Places the first active object with that name at a world position.",
        [&world](const CommandArgs& a) {
            glm::vec3 p;
            // The coordinates are parsed before the object is looked up, so a bad number gives the
            // usage text even when no such object exists.
            if (a.size() != 5 || !ParseFloat(a[2], p.x) || !ParseFloat(a[3], p.y) || !ParseFloat(a[4], p.z))
                return CommandResult::Usage("move OBJECT X Y Z");
            GameObject* go = world.Find(a[1]);
            if (!go) return CommandResult::Fail("no active object named \"" + a[1] + "\"");
            go->GetTransform().SetPosition(p);
            return CommandResult::Ok();
        });
    console.Register("store", "store get|set|delete KEY [int|float|string VALUE]",
                     "Reads or changes a value of the persistent store.", [&store](const CommandArgs& a) {
                         if (a.size() == 3 && a[1] == "get") {
                             // The stored type picks the getter, so the command need not name it.
                             // Floats go through std::to_string and show six decimals: 0.5 reads
                             // as 0.500000.
                             switch (store.GetType(a[2])) {
                                 case ValueType::Int:
                                     return CommandResult::Ok(std::to_string(store.GetInt(a[2])));
                                 case ValueType::Float:
                                     return CommandResult::Ok(std::to_string(store.GetFloat(a[2])));
                                 case ValueType::String:
                                     return CommandResult::Ok(store.GetString(a[2]));
                                 case ValueType::None:
                                     return CommandResult::Fail("no key \"" + a[2] + "\"");
                             }
                         }
                         if (a.size() == 3 && a[1] == "delete") {
                             // The key is not looked up first, so the command reports ok whether
                             // or not it existed.
                             store.DeleteKey(a[2]);
                             return CommandResult::Ok();
                         }
                         if (a.size() == 5 && a[1] == "set") {
                             // The type word is needed because the text "3" would fit all three
                             // types. "store set lives int 3" has five words: the key is word 2,
                             // the type word 3 and the value word 4. A value that does not parse
                             // returns before the setter, so the old value stays.
                             if (a[3] == "int") {
                                 int v = 0;
                                 if (!ParseInt(a[4], v))
                                     return CommandResult::Fail("\"" + a[4] + "\" is not an int");
                                 store.SetInt(a[2], v);
                             } else if (a[3] == "float") {
                                 float v = 0;
                                 if (!ParseFloat(a[4], v))
                                     return CommandResult::Fail("\"" + a[4] + "\" is not a float");
                                 store.SetFloat(a[2], v);
                             } else if (a[3] == "string") {
                                 store.SetString(a[2], a[4]);
                             } else {
                                 return CommandResult::Fail("type must be int, float or string");
                             }
                             return CommandResult::Ok();
                         }
                         return CommandResult::Usage("store get|set|delete KEY [int|float|string VALUE]");
                     });
}

void RegisterEngineState(StateDump& dump, World& world, KeyValueStore& store) {
    // The values are read when the provider runs, so a dump shows the state at that moment and not
    // at registration.
    dump.Add("engine", [&world, &store](nlohmann::json& root) {
        const TimeState& t = world.Time();
        root["frame"] = t.frameCount;
        root["time"] = t.time;
        root["unscaledTime"] = t.unscaledTime;
        root["timeScale"] = t.timeScale;
        root["scene"] = world.ActiveSceneName();
        // Starting from an explicit object makes an empty store come out as {}; a
        // default-constructed json value would be null.
        nlohmann::json keys = nlohmann::json::object();
        for (const std::string& key : store.Keys()) {
            // Values keep their stored type in the JSON: the int 3 is written as 3 and the string
            // "3" as "3". A key whose type is None is left out.
            switch (store.GetType(key)) {
                case ValueType::Int:
                    keys[key] = store.GetInt(key);
                    break;
                case ValueType::Float:
                    keys[key] = store.GetFloat(key);
                    break;
                case ValueType::String:
                    keys[key] = store.GetString(key);
                    break;
                case ValueType::None:
                    break;
            }
        }
        root["store"] = std::move(keys);
    });
}

}  // namespace eng
