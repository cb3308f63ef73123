#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tide {

/// A few threads that lend a hand with numbered jobs. The thread that hands them out works on them too, and takes
/// each result in order as soon as it is ready, so that it can use the first while the others are still being done.
class Crew {
public:
    /// Given the job's number and that of the worker doing it, which no other thread uses meanwhile.
    using Job = std::function<void(int job, int worker)>;

    /// With no helpers, every job is done by the thread that hands them out.
    explicit Crew(int helpers);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// The number of workers, that thread included.
    int Size() const { return static_cast<int>(helpers_.size()) + 1; }

    /// Does each of the jobs numbered from 0 to `count` less one, and calls `take` with each number in turn, on this
    /// thread, once that job is done. Returns when all are taken and no helper is at work.
    void Run(int count, const Job& job, const std::function<void(int job)>& take);

private:
    void Help(int worker);
    void Do(const Job& job, int index, int worker);

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    // Guarded by the mutex.
    const Job* job_ = nullptr;
    int count_ = 0;
    std::uint64_t round_ = 0;
    int busy_ = 0;
    bool stopping_ = false;

    std::atomic<int> next_{0};  ///< The lowest number that nobody has claimed.
    std::unique_ptr<std::atomic<bool>[]> done_;
    int capacity_ = 0;
    std::vector<std::thread> helpers_;
};

}  // namespace tide
