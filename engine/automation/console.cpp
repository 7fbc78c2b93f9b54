/*
 * Splits a typed or scripted line into words, looks the first one up in a name-ordered map and
 * runs its handler with the whole word list, so args[0] is the command's own name. Lines that got
 * as far as the lookup are kept in a bounded history, with the reason if they failed. The number
 * parsers are for handlers and accept a word only when it is used up to its end.
 */
#include "engine/automation/console.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {
constexpr size_t kHistoryLimit = 200;
}

bool SplitCommandLine(std::string_view line, CommandArgs& out, std::string& error) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            // A quote opens a group only at the start of a word: give "red rope" 2 yields give,
            // red rope and 2, while a"b c" splits into a"b and c". An empty pair adds an empty
            // word.
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "unterminated quote";
                return false;
            }
            word = std::string(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            word = std::string(line.substr(start, i - start));
        }
        out.push_back(std::move(word));
    }
    return true;
}

// from_chars takes no leading plus, so one is dropped first. It stops at the first character it
// cannot use, hence the end check: "12x" returns false, yet out already holds 12, so callers must
// test the result first.
bool ParseInt(std::string_view text, int& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseFloat(std::string_view text, float& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads inf and nan, which isfinite turns away.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

Console::Console() {
    Register("help", "help [COMMAND]", "Lists the commands, or shows how to use one.",
             [this](const CommandArgs& args) {
                 if (args.size() > 1) {
                     auto it = m_Commands.find(args[1]);
                     if (it == m_Commands.end())
                         return CommandResult::Fail("unknown command \"" + args[1] + "\"");
                     return CommandResult::Ok(it->second.usage + "\n  " + it->second.help);
                 }
                 std::string text;
                 for (const auto& [name, command] : m_Commands)
                     text += command.usage + "\n  " + command.help + "\n";
                 return CommandResult::Ok(text);
             });
}

void Console::Register(std::string name, std::string usage, std::string help, Handler run) {
    m_Commands[std::move(name)] = Command{std::move(usage), std::move(help), std::move(run)};
}

bool Console::Has(std::string_view name) const {
    return m_Commands.find(name) != m_Commands.end();
}

CommandResult Console::Execute(std::string_view line) {
    CommandArgs args;
    std::string error;
    if (!SplitCommandLine(line, args, error)) return CommandResult::Fail(error);
    if (args.empty() || args[0].starts_with('#')) return CommandResult::Ok();
    auto it = m_Commands.find(args[0]);
    CommandResult result = it == m_Commands.end()
                               ? CommandResult::Fail("unknown command \"" + args[0] + "\" (try \"help\")")
                               : it->second.run(args);
    // Blank lines, comments and lines with an unclosed quote returned earlier, so they are not
    // recorded.
    Remember(std::string(line) + (result.ok ? "" : "  -> " + result.text));
    return result;
}

void Console::Remember(std::string line) {
    if (m_History.size() == kHistoryLimit) m_History.erase(m_History.begin());
    m_History.push_back(std::move(line));
}

}  // namespace eng
