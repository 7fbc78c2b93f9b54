#pragma once
// The engine's log: levelled lines to a list of sinks. Tests add a
// CaptureSink to read back what was logged.
#include <cstdarg>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

// Keeps every line in memory; for tests.
class CaptureSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string line;
    };
    void Write(LogLevel level, std::string_view line) override;
    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { m_Entries.clear(); }

private:
    std::vector<Entry> m_Entries;
};

namespace Log {
// Lines below this level are dropped. Default Info (Warning when TARNWICK_QUIET is set).
void SetLevel(LogLevel level);
LogLevel Level();
// Standard error is a sink by default; tests may turn it off.
void SetConsoleEnabled(bool enabled);
void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);

void Write(LogLevel level, std::string_view line);
void Debug(std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
// printf-style convenience; formats into a reused buffer.
void Format(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
}  // namespace Log

// Adds a capture sink for the lifetime of the object (RAII for tests).
class ScopedLogCapture {
public:
    ScopedLogCapture() { Log::AddSink(&sink); }
    ~ScopedLogCapture() { Log::RemoveSink(&sink); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureSink sink;
};

}  // namespace eng
