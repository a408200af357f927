/*
 * Sends a log line to as many as three places: the newest LogCapture, stderr unless quiet, and the
 * log file when one is open. Captures nest, with previous_ linking back to the one that was
 * replaced.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>

namespace engine {
namespace {

FILE* logFile = nullptr;
bool quiet = false;
LogCapture* capture = nullptr;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (capture) capture->lines_.push_back({level, std::string(message)});
    // A string_view need not end in a null character, so the length is passed to %.*s, which takes
    // an int.
    const int length = static_cast<int>(message.size());
    if (!quiet) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), length, message.data());
    if (logFile) {
        std::fprintf(logFile, "[%s] %.*s\n", LevelName(level), length, message.data());
        // Flushed line by line, so that earlier lines have left the buffer if the program crashes.
        std::fflush(logFile);
    }
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled to find its type; outside a catch block this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        Error(std::string(where) + " stopped on an exception: " + error.what());
    } catch (...) {
        Error(std::string(where) + " stopped on an exception");
    }
}

bool Log::OpenFile(const std::string& path) {
    // The old file is closed first, so a failed open leaves no log file.
    if (logFile) std::fclose(logFile);
    logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || logFile != nullptr;
}

void Log::SetQuiet(bool value) {
    quiet = value;
}

LogCapture::LogCapture() : previous_(capture) {
    capture = this;
}
// Captures must end in reverse order of creation for this to restore the right one.
LogCapture::~LogCapture() {
    capture = previous_;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogLine& line : lines_)
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const LogLine& line : lines_)
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
