// The one background thread of the online services: runs jobs one after another, in order.
// Jobs never touch game state; they hand their results to the main thread themselves.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace corvane {

class RequestWorker {
public:
    RequestWorker();
    // Lets the running job finish, drops the queued ones and joins the thread.
    ~RequestWorker();
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;

    void submit(std::function<void()> job);
    // Blocks until every job submitted so far has run.
    void waitIdle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    bool running_ = false;  // a job is under way
    std::condition_variable idle_;
    std::thread thread_;
};

}  // namespace corvane
