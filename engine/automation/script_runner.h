#pragma once
// Plays a line-based script through the console, one frame at a time, so a
// script drives the game through the same paths as a player. Besides console
// commands a script has:
//   frames N                        let N frames run
//   seconds S                       let frames run for S seconds of frame time
//   state FILE                      write the state dump
//   expect POINTER OP VALUE         fail unless the dump field compares true
//   until POINTER OP VALUE [within S]  let frames run until it does (default 30 s)
//   echo TEXT                       log a line
//   quit                            end the script here
// POINTER is a JSON pointer into the state dump ("/player/position/1"); OP is
// one of == != < <= > >=. See docs/automation.md.
#include <string>
#include <vector>

#include "engine/automation/console.h"
#include "engine/automation/state_dump.h"

namespace eng {

class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    ScriptRunner(Console& console, const StateDump& dump);

    bool LoadFile(const std::string& path, std::string& error);
    void LoadText(std::string text, std::string sourceName);

    // Runs lines until one waits for frames; call once before each frame with
    // the duration that frame will have.
    Status Step(double frameSeconds);
    Status CurrentStatus() const { return m_Status; }
    // "FILE:LINE: reason" once failed.
    const std::string& Error() const { return m_Error; }
    int CurrentLine() const { return static_cast<int>(m_Next); }

private:
    struct Comparison {
        nlohmann::json::json_pointer pointer;
        std::string op;
        nlohmann::json value;
    };
    bool RunLine(const std::string& line);  // false: stop for this frame (waiting or failed)
    bool ParseComparison(const CommandArgs& args, size_t first, Comparison& out);
    // True/false for the comparison; sets `reason` when the field is missing or not comparable.
    bool Evaluate(const Comparison& c, std::string& reason, bool& result) const;
    void Fail(const std::string& reason);
    // The field's value as JSON text for a failure message, or "absent".
    std::string CurrentText(const nlohmann::json::json_pointer& pointer) const;

    Console& m_Console;
    const StateDump& m_Dump;
    std::string m_Source;
    std::vector<std::string> m_Lines;
    size_t m_Next = 0;  // index of the next line; also the 1-based number of the line being run
    Status m_Status = Status::Finished;
    std::string m_Error;

    // Waiting state.
    int m_FramesLeft = 0;
    double m_SecondsLeft = 0.0;
    double m_FrameSeconds = 0.0;
    bool m_WaitingUntil = false;
    Comparison m_Until;
    double m_UntilTimeLeft = 0.0;
};

}  // namespace eng
