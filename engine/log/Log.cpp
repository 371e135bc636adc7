/*
 * Drops messages below a threshold and passes the rest to one replaceable sink. Threshold and sink
 * share one configuration behind one mutex. LogCapture swaps in a sink that stores lines in a
 * state with its own mutex, and puts the earlier sink and threshold back when destroyed.
 */
#include "engine/log/Log.hpp"

#include <cstdio>
#include <mutex>

namespace corvane {
namespace {

std::mutex& logMutex() {
    // Built on first use, so logging also works while other files' statics are still being
    // initialised.
    static std::mutex m;
    return m;
}

void defaultSink(LogLevel level, std::string_view message) {
    // A string_view need not end in a zero byte, so the message length goes in as the precision;
    // the level name can go in bare because logLevelName returns literals.
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level).data(), static_cast<int>(message.size()), message.data());
}

struct LogConfig {
    Log::Sink sink = defaultSink;
    LogLevel threshold = LogLevel::Info;
};

LogConfig& config() {
    static LogConfig c;
    return c;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::None: return "none";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(logMutex());
        // With the threshold at Warning (2), Info (1) is dropped and Error (3) passes; a threshold
        // of None drops everything.
        if (level == LogLevel::None || level < config().threshold) return;
        sink = config().sink;
    }
    // Called on a copy after the lock is released, so a sink may itself log or change the
    // configuration without deadlocking on the mutex.
    sink(level, message);
}

void Log::setThreshold(LogLevel level) {
    std::lock_guard lock(logMutex());
    config().threshold = level;
}

LogLevel Log::threshold() {
    std::lock_guard lock(logMutex());
    return config().threshold;
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(logMutex());
    Sink previous = std::move(config().sink);
    // The stored sink is never empty, because write calls it unchecked and an empty std::function
    // would throw.
    config().sink = sink ? std::move(sink) : Sink(defaultSink);
    return previous;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : state_(new State), previousThreshold_(Log::threshold()) {
    State* state = state_;
    previous_ = Log::setSink([state](LogLevel level, std::string_view text) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back({level, std::string(text)});
    });
    // Debug is the lowest level, so every message but one of level None gets through to the
    // capture.
    Log::setThreshold(LogLevel::Debug);
}

LogCapture::~LogCapture() {
    // Each capture restores what it found when it began, so nested captures must end in reverse
    // order.
    Log::setSink(previous_);
    Log::setThreshold(previousThreshold_);
    delete state_;
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool LogCapture::contains(std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    for (const auto& l : state_->lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    for (const auto& l : state_->lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

}  // namespace corvane
