/*
 * Runs a loaded script as a state machine driven by Step. Step first serves a pending wait
 * (frames, then seconds, then until); otherwise it runs lines back to back until RunLine returns
 * false, which means a new wait, a failure or quit. The expect and until verbs share
 * ParseComparison, and Evaluate checks them against a dump built anew each time. Verbs not handled
 * here go to the console. Once failed or finished, the runner stays so until LoadText resets it.
 */
#include "engine/automation/script_runner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace eng {

// Both are held by reference and must outlive the runner. Until a script is loaded the status is
// Finished, so Step does nothing.
ScriptRunner::ScriptRunner(Console& console, const StateDump& dump) : m_Console(console), m_Dump(dump) {}

// Each error returns before LoadText, so a failed load leaves the previous script and its status
// as they were.
bool ScriptRunner::LoadFile(const std::string& path, std::string& error) {
    // A directory opens like a file and reads as nothing: the run would play nothing and pass.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read script \"" + path + "\": it is a directory";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script \"" + path + "\"";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read script \"" + path + "\"";
        return false;
    }
    LoadText(text.str(), path);
    return true;
}

void ScriptRunner::LoadText(std::string text, std::string sourceName) {
    m_Source = std::move(sourceName);
    m_Lines.clear();
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) m_Lines.push_back(line);
    m_Next = 0;
    m_Status = Status::Running;
    m_Error.clear();
    m_FramesLeft = 0;
    m_SecondsLeft = 0.0;
    m_WaitingUntil = false;
}

std::string ScriptRunner::CurrentText(const nlohmann::json::json_pointer& pointer) const {
    const nlohmann::json root = m_Dump.Build();
    std::string reason;
    const nlohmann::json* found = FindField(root, pointer, reason);
    return found ? JsonText(*found) : "absent";
}

void ScriptRunner::Fail(const std::string& reason) {
    m_Status = Status::Failed;
    m_Error = m_Source + ":" + std::to_string(m_Next) + ": " + reason;
}

ScriptRunner::Status ScriptRunner::Step(double frameSeconds) {
    if (m_Status != Status::Running) return m_Status;
    m_FrameSeconds = frameSeconds;
    // A wait set by an earlier line consumes this frame.
    if (m_FramesLeft > 0) {
        --m_FramesLeft;
        return m_Status;
    }
    // A residue below 1e-9 from the repeated subtraction does not cost another frame. With 0.02 s
    // frames, seconds 0.05 leaves 0.03, 0.01, then -0.01, so three frames run before the next
    // line.
    if (m_SecondsLeft > 1e-9) {
        m_SecondsLeft -= frameSeconds;
        return m_Status;
    }
    if (m_WaitingUntil) {
        std::string reason;
        bool done = false;
        // A missing or incomparable field fails the script at once instead of waiting out the
        // limit.
        if (!Evaluate(m_Until, reason, done)) {
            Fail(reason);
            return m_Status;
        }
        if (!done) {
            // The condition is tested before the clock, so one met on the last allowed frame still
            // passes. The frame the line itself ran in is not charged: within 0.05 at 0.02 s per
            // frame goes 0.03, 0.01, -0.01 and fails on the third later Step.
            m_UntilTimeLeft -= frameSeconds;
            if (m_UntilTimeLeft < 0.0) {
                Fail("timed out waiting until " + m_Until.pointer.to_string() + " " + m_Until.op + " " +
                     JsonText(m_Until.value) + " (it is " + CurrentText(m_Until.pointer) + ")");
            }
            return m_Status;
        }
        m_WaitingUntil = false;
    }
    while (m_Next < m_Lines.size()) {
        const std::string& line = m_Lines[m_Next++];
        if (!RunLine(line)) return m_Status;
    }
    if (m_Status == Status::Running) m_Status = Status::Finished;
    return m_Status;
}

bool ScriptRunner::RunLine(const std::string& line) {
    CommandArgs args;
    std::string error;
    if (!SplitCommandLine(line, args, error)) {
        Fail(error);
        return false;
    }
    if (args.empty() || args[0].starts_with('#')) return true;
    // Script verbs are matched before the console is asked, so a console command with the same
    // name cannot be reached from a script.
    const std::string& verb = args[0];

    if (verb == "frames") {
        int n = 0;
        if (args.size() != 2 || !ParseInt(args[1], n) || n < 0) {
            Fail("usage: frames N (N >= 0)");
            return false;
        }
        if (n == 0) return true;
        // For frames 3 this stores 2: this Step ends, the next two count down to 0 and end too,
        // and the fourth goes on to the next line.
        m_FramesLeft = n - 1;  // this frame is the first of them
        return false;
    }
    if (verb == "seconds") {
        float s = 0.0f;
        if (args.size() != 2 || !ParseFloat(args[1], s) || s < 0.0f) {
            Fail("usage: seconds S (S >= 0)");
            return false;
        }
        if (s <= 0.0f) return true;
        m_SecondsLeft = s - m_FrameSeconds;  // this frame is the first of them
        return false;
    }
    if (verb == "state") {
        if (args.size() != 2) {
            Fail("usage: state FILE");
            return false;
        }
        if (!m_Dump.WriteFile(args[1], error)) {
            Fail(error);
            return false;
        }
        return true;
    }
    if (verb == "expect") {
        Comparison c;
        if (!ParseComparison(args, 1, c)) return false;
        bool ok = false;
        if (!Evaluate(c, error, ok)) {
            Fail(error);
            return false;
        }
        if (!ok) {
            Fail("expected " + c.pointer.to_string() + " " + c.op + " " + JsonText(c.value) + ", but it is " +
                 CurrentText(c.pointer));
            return false;
        }
        return true;
    }
    if (verb == "until") {
        Comparison c;
        if (!ParseComparison(args, 1, c)) return false;
        double within = 30.0;
        if (args.size() == 6) {
            float s = 0.0f;
            if (args[4] != "within" || !ParseFloat(args[5], s) || s < 0.0f) {
                Fail("usage: until POINTER OP VALUE [within SECONDS]");
                return false;
            }
            within = s;
        } else if (args.size() != 4) {
            Fail("usage: until POINTER OP VALUE [within SECONDS]");
            return false;
        }
        bool done = false;
        if (!Evaluate(c, error, done)) {
            Fail(error);
            return false;
        }
        if (done) return true;
        m_Until = std::move(c);
        m_UntilTimeLeft = within;
        m_WaitingUntil = true;
        return false;
    }
    if (verb == "echo") {
        // Cut from the raw line, so quotes and spacing are logged as written. The line still had
        // to split, so an unclosed quote fails the script.
        Log::Info("[script] " + line.substr(line.find("echo") + 4));
        return true;
    }
    if (verb == "quit") {
        m_Next = m_Lines.size();
        m_Status = Status::Finished;
        return false;
    }
    CommandResult result = m_Console.Execute(line);
    if (!result.ok) {
        Fail(result.text);
        return false;
    }
    if (!result.text.empty()) Log::Info("[console] " + result.text);
    return true;
}

bool ScriptRunner::ParseComparison(const CommandArgs& args, size_t first, Comparison& out) {
    if (args.size() < first + 3) {
        Fail("usage: " + args[0] + " POINTER OP VALUE");
        return false;
    }
    const std::string& pointer = args[first];
    if (pointer.empty() || pointer[0] != '/') {
        Fail("\"" + pointer + "\" is not a JSON pointer (it starts with '/')");
        return false;
    }
    try {
        // The constructor throws on a bad escape such as ~2; catching it turns that into an
        // ordinary script failure.
        out.pointer = nlohmann::json::json_pointer(pointer);
    } catch (const nlohmann::json::exception& e) {
        Fail("bad JSON pointer \"" + pointer + "\"");
        return false;
    }
    out.op = args[first + 1];
    static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};
    bool known = false;
    for (const char* op : kOps) known = known || out.op == op;
    if (!known) {
        Fail("unknown comparison \"" + out.op + "\" (use == != < <= > >=)");
        return false;
    }
    out.value = ParseScriptValue(args[first + 2]);
    return true;
}

// The return value tells whether the comparison could be made, and result holds its answer; result
// is left alone when this returns false.
bool ScriptRunner::Evaluate(const Comparison& c, std::string& reason, bool& result) const {
    const nlohmann::json root = m_Dump.Build();
    const nlohmann::json* found = FindField(root, c.pointer, reason);
    if (!found) return false;
    const nlohmann::json& actual = *found;
    if (actual.is_number() && c.value.is_number()) {
        double a = actual.get<double>(), b = c.value.get<double>();
        // Dumped floats are rounded to float; compare with a little slack.
        const double eps = 1e-4 * std::max(1.0, std::abs(b));
        if (c.op == "==")
            result = std::abs(a - b) <= eps;
        else if (c.op == "!=")
            result = std::abs(a - b) > eps;
        else if (c.op == "<")
            result = a < b;
        else if (c.op == "<=")
            result = a <= b + eps;
        else if (c.op == ">")
            result = a > b;
        else
            result = a >= b - eps;
        return true;
    }
    if (c.op == "==" || c.op == "!=") {
        // The script word 42 is parsed as a number; comparing its text lets it match a field
        // holding the string "42".
        bool equal = actual == c.value || (actual.is_string() && c.value.is_number() &&
                                           actual.get<std::string>() == JsonText(c.value));
        // For != with unequal values this is false == false, which gives true.
        result = (c.op == "==") == equal;
        return true;
    }
    reason = "cannot compare " + c.pointer.to_string() + " (" + JsonText(actual) + ") with " + c.op;
    return false;
}

}  // namespace eng
