#pragma once

// The pieces of a walk made on worker threads and taken in walk order on the calling thread, so
// that what is added up does not depend on the number of threads. The workers take the pieces in
// order, at most `window` ahead of the one taken last (which bounds the memory of the pieces
// waiting); the calling thread takes them as they come in and keeps the progress sink pumped while
// it waits, as the sink asks of the thread that started the work.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/progress_sink.h"
#include "game_analysis/worker_pool.h"

namespace quintor {

// Makes pieces 0 .. count - 1 on `threads` worker threads, each worker with its own state from
// makeState() (made on its thread): make(state, piece, stop, result), which should end early once
// `stop` is set. take(result) gets each result in piece order on the calling thread; it returns
// false to stop the walk. False when take stopped it or the sink was cancelled while a piece was
// awaited.
template <class Result, class MakeState, class Make, class Take>
bool MakePiecesInOrder(std::size_t count, int threads, std::size_t window, ProgressSink& progress,
                       MakeState makeState, Make make, Take take) {
    std::vector<std::optional<Result>> results(count);
    std::mutex mutex;
    std::condition_variable pieceDone, slotFree;
    std::size_t next = 0, taken = 0;
    std::atomic<bool> stop{false};
    bool completed = true;

    auto work = [&]() {
        auto state = makeState();
        for (;;) {
            std::size_t piece = 0;
            {
                std::unique_lock lock(mutex);
                slotFree.wait(
                    lock, [&] { return stop.load() || next >= count || next < taken + window; });
                if (stop.load() || next >= count) return;
                piece = next++;
            }
            Result result;
            make(state, piece, stop, result);
            {
                std::lock_guard lock(mutex);
                results[piece] = std::move(result);
            }
            pieceDone.notify_one();
        }
    };
    auto takeInOrder = [&]() {
        while (taken < count) {
            Result result;
            {
                std::unique_lock lock(mutex);
                while (!results[taken].has_value() && !progress.cancelled.load()) {
                    if (pieceDone.wait_for(lock, std::chrono::milliseconds(10)) ==
                        std::cv_status::timeout) {
                        lock.unlock();
                        progress.Pump();
                        lock.lock();
                    }
                }
                if (!results[taken].has_value()) {
                    completed = false;
                    break;
                }
                result = std::move(*results[taken]);
                results[taken].reset();
                ++taken;
            }
            // One piece taken frees one slot: one worker is woken for it (waking them all after
            // every piece cost the calling thread more than the taking).
            slotFree.notify_one();
            if (!take(result)) {
                completed = false;
                break;
            }
        }
        {
            std::lock_guard lock(mutex);
            stop.store(true);
        }
        slotFree.notify_all();
    };
    // Thread 0 is the calling one: it takes; the pool's other threads make.
    WorkerPool pool(threads + 1);
    const std::function<void(int)> job = [&](int t) {
        if (t == 0) {
            takeInOrder();
        } else {
            work();
        }
    };
    pool.Run(job);
    return completed;
}

}  // namespace quintor
