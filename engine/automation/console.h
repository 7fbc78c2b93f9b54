#pragma once
// The developer console: named commands with a usage line, run from the
// in-game command line, from play scripts and from tests. Commands report
// failure through their result instead of throwing, so a script can stop
// with the line and the reason.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct CommandResult {
    bool ok = true;
    std::string text;  // shown to the user; the reason when !ok

    static CommandResult Ok(std::string text = {}) { return {true, std::move(text)}; }
    static CommandResult Fail(std::string reason) { return {false, std::move(reason)}; }
    // A failure that shows how the command is written.
    static CommandResult Usage(std::string_view usage) { return {false, "usage: " + std::string(usage)}; }
};

using CommandArgs = std::vector<std::string>;

// Splits a command line on whitespace; double quotes group words ("two words").
// Returns false (with `error`) on an unterminated quote.
bool SplitCommandLine(std::string_view line, CommandArgs& out, std::string& error);

class Console {
public:
    using Handler = std::function<CommandResult(const CommandArgs& args)>;

    struct Command {
        std::string usage;  // e.g. "give ITEM [COUNT]"
        std::string help;
        Handler run;
    };

    Console();

    // Replaces a command of the same name.
    void Register(std::string name, std::string usage, std::string help, Handler run);
    bool Has(std::string_view name) const;
    const std::map<std::string, Command, std::less<>>& Commands() const { return m_Commands; }

    // Runs one line; blank lines and lines starting with '#' do nothing.
    CommandResult Execute(std::string_view line);

    // The lines typed or run so far with their results, newest last (bounded).
    const std::vector<std::string>& History() const { return m_History; }

private:
    void Remember(std::string line);

    std::map<std::string, Command, std::less<>> m_Commands;
    std::vector<std::string> m_History;
};

// Parsing helpers for command handlers.
bool ParseInt(std::string_view text, int& out);
bool ParseFloat(std::string_view text, float& out);

}  // namespace eng
