/*
 * Reads typed values out of the key-value store and turns down what a caller could not use. Int,
 * Float and String first ask HasType whether the key holds the right type, then fetch the value,
 * and the number reads also test it against the caller's bounds. Refusals go through Skip, which
 * adds to one running count for the life of the reader, while an absent key stays out of the
 * count.
 */
#include "game/core/saved_game_reader.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"

namespace Tarnwick {

namespace {

const char* TypeName(eng::ValueType type) {
    switch (type) {
        case eng::ValueType::Int:
            return "an int";
        case eng::ValueType::Float:
            return "a float";
        case eng::ValueType::String:
            return "a string";
        case eng::ValueType::None:
            break;
    }
    return "nothing";
}

}  // namespace

void SavedGameReader::Skip(std::string_view key, std::string_view why) {
    ++m_Skipped;
    eng::Log::Warning("Saved game: skipped \"" + std::string(key) + "\": " + std::string(why));
}

// Absence is tested before the type, so a missing key returns false without reaching Skip.
bool SavedGameReader::HasType(std::string_view key, int type, const char* typeName) {
    const eng::ValueType held = m_Store.GetType(key);
    if (held == eng::ValueType::None) return false;
    if (static_cast<int>(held) == type) return true;
    Skip(key, std::string("it holds ") + TypeName(held) + ", not " + typeName);
    return false;
}

std::optional<int> SavedGameReader::Int(std::string_view key, int min, int max) {
    if (!HasType(key, static_cast<int>(eng::ValueType::Int), "an int")) return std::nullopt;
    const int value = m_Store.GetInt(key);
    if (value < min || value > max) {
        Skip(key, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
        return std::nullopt;
    }
    return value;
}

std::optional<float> SavedGameReader::Float(std::string_view key, float min, float max) {
    if (!HasType(key, static_cast<int>(eng::ValueType::Float), "a float")) return std::nullopt;
    const float value = m_Store.GetFloat(key);
    // This must come before the range test: NaN compares false with both bounds and would pass it.
    if (!std::isfinite(value)) {
        Skip(key, "the value is not a finite number");
        return std::nullopt;
    }
    if (value < min || value > max) {
        Skip(key, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> SavedGameReader::String(std::string_view key) {
    if (!HasType(key, static_cast<int>(eng::ValueType::String), "a string")) return std::nullopt;
    return m_Store.GetString(key);
}

// The returned reference points at m_Key, so the next call overwrites it; copy the text if two
// keys are needed at once.
const std::string& SavedGameReader::Key(std::string_view prefix, int index) {
    m_Key.assign(prefix);
    m_Key += std::to_string(index);
    return m_Key;
}

}  // namespace Tarnwick
