// Work spread over threads. One budget of threads serves the whole run:
// work started inside parallel work (the lock choices of a level among
// levels) takes only the threads left free, and runs on its caller's
// thread when none are, so that no more threads run than asked for.
// Results go by index, never by which thread made them: the output is the
// same whatever the number of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace zx::reasoning {

// How many threads the reasoning may use at once, the caller's own
// included: at least 1. Set it before the work starts; the default is
// the cores the process may run on.
void SetJobs(int jobs);
int Jobs();

// Runs work(i) for i = 0 .. count - 1, on the calling thread and as many
// more as the budget allows, claimed in the order of i. Each finished i
// is handed to merge(i) in the order of i, one at a time; once merge
// returns false, no work after that i starts and nothing after it is
// merged. An exception thrown by work(i) is thrown again here once the
// merge reaches i (nothing after it is merged).
void ParallelInOrder(std::size_t count, const std::function<void(std::size_t)>& work,
                     const std::function<bool(std::size_t)>& merge);

// Every i, in any order; returns when all are done.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace zx::reasoning
