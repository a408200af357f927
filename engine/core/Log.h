// The engine log: information, warning and error lines, plain messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string message;
};

class Log {
  public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    // Inside a catch block: "<where> stopped on an exception: <what>", as an error. Game code
    // that throws is reported this way and the frame goes on without it.
    static void CurrentException(std::string_view where);

    // Also append every line to this file (empty path: stop).
    static bool OpenFile(const std::string& path);
    // Lines are written to stderr unless quiet (tests capture instead).
    static void SetQuiet(bool quiet);
};

// Collects every line written while it lives; tests assert the game's messages with it.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* previous_ = nullptr;
};

}  // namespace engine
