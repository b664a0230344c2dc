// A picture shared out among a few threads by rows: worker b of n paints the rows whose block of
// four falls to it, so each pixel is painted by one worker only, in the same order as one thread
// would, and the picture is the same whatever the number of workers. The calling thread waits,
// polling meanwhile (the progress window's Stop button); a poll that answers true asks the
// workers to stop.
#pragma once

#include <atomic>
#include <functional>

namespace marelune {

class BandWorkers {
public:
    // Worker count to use when none is asked for: the machine's cores, at most 8.
    static int defaultCount();
    // Whether row `row` is worker `band`'s among `bands`.
    static bool owns(int band, int bands, int row)
    {
        const int block = row >= 0 ? row / 4 : -((-row + 3) / 4);
        return ((block % bands) + bands) % bands == band;
    }
    // Runs work(band, stop) for band 0 .. bands - 1 on their own threads and returns when all are
    // done. `poll` runs on the calling thread every few milliseconds until then.
    static void run(int bands, const std::function<void(int band, const std::atomic<bool>& stop)>& work,
                    const std::function<bool()>& poll);
};

}  // namespace marelune
