// The worker threads of the smoothed solid.
#include "render/BandWorkers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace marelune {

int BandWorkers::defaultCount()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void BandWorkers::run(int bands, const std::function<void(int band, const std::atomic<bool>& stop)>& work,
                      const std::function<bool()>& poll)
{
    bands = std::max(bands, 1);
    // A Stop already pressed (or pressed at the first look) starts no work.
    std::atomic<bool> stop{poll()};
    // The last worker to finish wakes the calling thread, which otherwise looks at the poll
    // every few milliseconds.
    std::mutex mutex;
    std::condition_variable allDone;
    int finished = 0;
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(bands));
    for (int b = 0; b < bands; ++b)
        threads.emplace_back([&, b] {
            work(b, stop);
            const std::lock_guard lock(mutex);
            if (++finished == bands)
                allDone.notify_one();
        });
    std::unique_lock lock(mutex);
    while (!allDone.wait_for(lock, std::chrono::milliseconds(2), [&] { return finished == bands; })) {
        lock.unlock();
        if (!stop.load() && poll())
            stop = true;
        lock.lock();
    }
    lock.unlock();
    for (std::thread& t : threads)
        t.join();
}

}  // namespace marelune
