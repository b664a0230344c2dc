// The worker threads of the smoothed solid.
#include "render/BandWorkers.h"

#include <algorithm>
#include <chrono>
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
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(bands));
    for (int b = 0; b < bands; ++b)
        threads.emplace_back([&, b] {
            work(b, stop);
            ++finished;
        });
    while (finished.load() < bands) {
        if (!stop.load() && poll())
            stop = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (std::thread& t : threads)
        t.join();
}

}  // namespace marelune
