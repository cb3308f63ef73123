/*
 * Helpers sleep until a run publishes its job under the mutex, then they and the calling thread
 * claim numbers from one shared counter until it passes the count. Each finished job sets its own
 * flag, which the caller watches to take results in order. A run ends only when no helper is busy,
 * so the next one can reset the counter and flags.
 */
#include "engine/core/crew.h"

namespace tide {

Crew::Crew(int helpers) {
    for (int worker = 1; worker <= helpers; ++worker) helpers_.emplace_back([this, worker] { Help(worker); });
}

Crew::~Crew() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void Crew::Run(int count, const Job& job, const std::function<void(int job)>& take) {
    if (count <= 0) return;
    if (count > capacity_) {
        capacity_ = count;
        done_ = std::make_unique<std::atomic<bool>[]>(count);
    }
    // Relaxed is enough, as the mutex taken below publishes these to the helpers.
    for (int index = 0; index < count; ++index) done_[index].store(false, std::memory_order_relaxed);
    next_.store(0, std::memory_order_relaxed);
    // One job is not worth waking anybody for.
    const bool shared = !helpers_.empty() && count > 1;
    if (shared) {
        {
            const std::lock_guard lock(mutex_);
            job_ = &job;
            count_ = count;
            // Marks a new run, even if its job has the same address as the last.
            ++round_;
        }
        wake_.notify_all();
    }

    for (int index = 0; index < count; ++index) {
        // Rather than wait, this thread does a job that nobody has claimed yet.
        while (!done_[index].load(std::memory_order_acquire)) {
            const int claimed = next_.fetch_add(1, std::memory_order_relaxed);
            if (claimed < count) {
                Do(job, claimed, 0);
            } else {
                // Every number is claimed, so another worker has this one and will set its flag.
                done_[index].wait(false, std::memory_order_acquire);
            }
        }
        take(index);
    }

    if (!shared) return;
    // A helper that wakes late must find nothing to do, since the job is about to go.
    std::unique_lock lock(mutex_);
    job_ = nullptr;
    idle_.wait(lock, [this] { return busy_ == 0; });
}

void Crew::Do(const Job& job, int index, int worker) {
    job(index, worker);
    // Release pairs with the acquire in `Run`, so that `take` sees what the job wrote.
    done_[index].store(true, std::memory_order_release);
    done_[index].notify_one();
}

void Crew::Help(int worker) {
    std::uint64_t seen = 0;
    for (;;) {
        const Job* job = nullptr;
        int count = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (job_ && round_ != seen); });
            if (stopping_) return;
            seen = round_;
            job = job_;
            count = count_;
            // Counted under the same lock that read the job, so `Run` cannot return while the
            // pointer is in use.
            ++busy_;
        }
        for (int claimed; (claimed = next_.fetch_add(1, std::memory_order_relaxed)) < count;) Do(*job, claimed, worker);
        {
            const std::lock_guard lock(mutex_);
            --busy_;
        }
        idle_.notify_one();
    }
}

}  // namespace tide
