/*
 * Runs submitted jobs one at a time, in order, on its own thread. The queue and both flags are
 * guarded by mutex_; wake_ signals work or stopping, idle_ an empty queue.
 */
#include "game/services/RequestWorker.hpp"

namespace corvane {

RequestWorker::RequestWorker() : thread_([this] { run(); }) {}

RequestWorker::~RequestWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs not yet started are dropped without running, while one in progress finishes before
        // join returns.
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void RequestWorker::submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void RequestWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !running_); });
}

void RequestWorker::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            running_ = false;
            if (jobs_.empty()) idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            running_ = true;
        }
        // Runs without the lock, so other threads can submit meanwhile; running_ keeps waitIdle
        // waiting.
        job();
    }
}

}  // namespace corvane
