#pragma once

// Helper threads started once and given one job after another: Run(work) calls work(t) for
// t = 0 .. Threads() - 1, t = 0 on the calling thread, and returns when every call is done. For
// work split into many short jobs, where starting threads per job would cost more than the job.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quintor {

class WorkerPool {
  public:
    explicit WorkerPool(int threads) {
        for (int t = 1; t < threads; ++t) helpers_.emplace_back([this, t] { Serve(t); });
    }

    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& helper : helpers_) helper.join();
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

    void Run(const std::function<void(int)>& work) {
        if (helpers_.empty()) {
            work(0);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            work_ = &work;
            pending_ = static_cast<int>(helpers_.size());
            ++job_;
        }
        wake_.notify_all();
        work(0);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
        work_ = nullptr;
    }

  private:
    void Serve(int t) {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* work = nullptr;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return quit_ || job_ != seen; });
                if (quit_) return;
                seen = job_;
                work = work_;
            }
            (*work)(t);
            std::lock_guard lock(mutex_);
            if (--pending_ == 0) done_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* work_ = nullptr;
    std::uint64_t job_ = 0;
    int pending_ = 0;
    bool quit_ = false;
    std::vector<std::thread> helpers_;  // last: started once the members they use exist
};

}  // namespace quintor
