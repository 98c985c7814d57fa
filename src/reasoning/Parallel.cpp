#include "reasoning/Parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zx::reasoning {

namespace {

// The cores this process may run on (taskset narrows them), else the machine's.
int Cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

std::atomic<int>& JobCount() {
    static std::atomic<int> jobs{Cores()};
    return jobs;
}

// Threads that may start besides those already running.
std::atomic<int>& FreeThreads() {
    static std::atomic<int> free{Cores() - 1};
    return free;
}

// Takes up to `wanted` of the free threads; how many it got.
int TakeThreads(int wanted) {
    std::atomic<int>& free = FreeThreads();
    int now = free.load();
    while (now > 0 && wanted > 0) {
        const int take = std::min(now, wanted);
        if (free.compare_exchange_weak(now, now - take)) return take;
    }
    return 0;
}

}  // namespace

void SetJobs(int jobs) {
    jobs = std::max(jobs, 1);
    const int before = JobCount().exchange(jobs);
    FreeThreads() += jobs - before;
}

int Jobs() { return JobCount().load(); }

void ParallelInOrder(std::size_t count, const std::function<void(std::size_t)>& work,
                     const std::function<bool(std::size_t)>& merge) {
    if (count == 0) return;
    std::atomic<std::size_t> next{0};
    // No work starts at or after this index.
    std::atomic<std::size_t> end{count};
    std::mutex lock;
    std::vector<char> done(count, 0);
    std::vector<std::exception_ptr> errors(count);
    std::size_t merged = 0;
    std::exception_ptr failure;

    const auto run = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= end.load()) return;
            std::exception_ptr error;
            try {
                work(i);
            } catch (...) {
                error = std::current_exception();
            }
            const std::lock_guard<std::mutex> hold(lock);
            done[i] = 1;
            errors[i] = error;
            // Whoever finishes the next one in line merges all that are ready.
            while (merged < end.load() && done[merged] != 0) {
                bool goOn = false;
                if (errors[merged] != nullptr) {
                    failure = errors[merged];
                } else {
                    try {
                        goOn = merge(merged);
                    } catch (...) {
                        failure = std::current_exception();
                    }
                }
                ++merged;
                if (!goOn) {
                    end = merged;
                    break;
                }
            }
        }
    };

    const int helpers = TakeThreads(static_cast<int>(std::min<std::size_t>(count - 1, 1 << 16)));
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(helpers));
    for (int t = 0; t < helpers; ++t) {
        try {
            threads.emplace_back(run);
        } catch (const std::system_error&) {
            // No thread to be had: those there are do the work.
            FreeThreads() += helpers - t;
            break;
        }
    }
    run();
    for (std::thread& thread : threads) thread.join();
    FreeThreads() += static_cast<int>(threads.size());
    if (failure != nullptr) std::rethrow_exception(failure);
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    ParallelInOrder(count, work, [](std::size_t) { return true; });
}

}  // namespace zx::reasoning
