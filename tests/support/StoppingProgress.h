// A progress double for the long loops: counts how often the window would open, close and pump
// events, and presses Stop at pump number `stopAt` (counted from 1).
#pragma once

#include "platform/Progress.h"

namespace marelune::test {

class StoppingProgress : public Progress {
public:
    explicit StoppingProgress(int stopAt) : stopAt_(stopAt) {}
    void open(const std::string&) override { ++opened; }
    void setPercent(int) override {}
    bool pumpMessages() override { return ++pumps >= stopAt_; }
    void close() override { ++closed; }
    int pumps = 0;
    int opened = 0;
    int closed = 0;

private:
    int stopAt_;
};

}  // namespace marelune::test
