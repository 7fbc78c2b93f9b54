/*
 * Hands each log line to the registered sinks and then, if its level is high enough, to standard
 * error. The shared state is built on first use, so static initialisers in other files can log.
 * The level helpers and Format all end in Write, which holds the mutex while the line goes out.
 * Sinks are borrowed pointers and must be removed before they are destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {
// Set and not "0": TARNWICK_QUIET=0 asks for the full log.
bool QuietRequested() {
    const char* v = std::getenv("TARNWICK_QUIET");
    return v && *v && std::strcmp(v, "0") != 0;
}

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    // The environment is read once, when the state is first built; after that only SetLevel
    // changes the level.
    LogLevel level = QuietRequested() ? LogLevel::Warning : LogLevel::Info;
    bool console = true;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void CaptureSink::Write(LogLevel level, std::string_view line) {
    m_Entries.push_back({level, std::string(line)});
}

bool CaptureSink::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int CaptureSink::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) {
        return e.line.find(fragment) != std::string::npos;
    }));
}

namespace Log {
void SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Level() {
    return State().level;
}
void SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

void AddSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(sink);
}

void RemoveSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Removes every copy of the pointer, so a sink added twice is gone after one call, and an
    // unknown sink is ignored.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    // The mutex is not recursive: a sink must not log, or add or remove sinks, from inside its own
    // Write.
    std::lock_guard lock(s.mutex);
    // Capture sinks see every line so tests do not depend on the console level.
    for (LogSink* sink : s.sinks) sink->Write(level, line);
    // The length is passed explicitly because a string_view need not end in a zero byte.
    if (s.console && level >= s.level)
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
}

void Debug(std::string_view line) {
    Write(LogLevel::Debug, line);
}
void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Format(LogLevel level, const char* fmt, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    if (n < 0) return;
    // vsnprintf returns the length the full text needs, not what was stored. A text of 2000
    // characters gives n = 2000 and is cut to 1023, the buffer less its terminator.
    Write(level, std::string_view(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1)));
}
}  // namespace Log

}  // namespace eng
