// The levelled logger of the whole program. Messages below the threshold are dropped; the rest go to
// one sink (stderr by default, a capture in tests). Safe to call from the network thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

std::string_view logLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view message);
    static void debug(std::string_view m) { write(LogLevel::Debug, m); }
    static void info(std::string_view m) { write(LogLevel::Info, m); }
    static void warning(std::string_view m) { write(LogLevel::Warning, m); }
    static void error(std::string_view m) { write(LogLevel::Error, m); }

    // The same with a format string checked at compile time; a dropped message is never formatted.
    template <class... Args>
    static void writef(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        if (level >= threshold()) write(level, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class Arg, class... Args>
    static void debug(fmt::format_string<Arg, Args...> f, Arg&& a, Args&&... args) {
        writef(LogLevel::Debug, f, std::forward<Arg>(a), std::forward<Args>(args)...);
    }
    template <class Arg, class... Args>
    static void info(fmt::format_string<Arg, Args...> f, Arg&& a, Args&&... args) {
        writef(LogLevel::Info, f, std::forward<Arg>(a), std::forward<Args>(args)...);
    }
    template <class Arg, class... Args>
    static void warning(fmt::format_string<Arg, Args...> f, Arg&& a, Args&&... args) {
        writef(LogLevel::Warning, f, std::forward<Arg>(a), std::forward<Args>(args)...);
    }
    template <class Arg, class... Args>
    static void error(fmt::format_string<Arg, Args...> f, Arg&& a, Args&&... args) {
        writef(LogLevel::Error, f, std::forward<Arg>(a), std::forward<Args>(args)...);
    }

    static void setThreshold(LogLevel level);
    static LogLevel threshold();
    // Replaces the sink; an empty sink restores the default one. Returns the previous sink.
    static Sink setSink(Sink sink);
};

// Records every message at any level for the scope's lifetime instead of printing it.
// Tests use it to check what was logged.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    // True when some captured line contains `fragment`, optionally at exactly `level`.
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    void clear();

private:
    struct State;
    State* state_;
    Log::Sink previous_;
    LogLevel previousThreshold_;
};

}  // namespace corvane
