// One long loop reporting to a Progress: the window opens with the loop's message, each step
// moves the bar and lets window events run, and the window closes when the loop ends, however it
// ends. A loop drawing for a printer shows nothing and moves no bar, but still stops on Stop.
#pragma once

#include "platform/Progress.h"

#include <string>

namespace marelune {

class ProgressSteps {
public:
    ProgressSteps(Progress& progress, const std::string& message, bool shown = true)
        : progress_(progress), shown_(shown)
    {
        if (shown_)
            progress_.open(message);
    }
    ~ProgressSteps()
    {
        if (shown_)
            progress_.close();
    }
    ProgressSteps(const ProgressSteps&) = delete;
    ProgressSteps& operator=(const ProgressSteps&) = delete;

    // Moves the bar to `percent` (when shown) and pumps; true when the user pressed Stop.
    bool step(int percent)
    {
        if (shown_)
            progress_.setPercent(percent);
        return progress_.pumpMessages();
    }

private:
    Progress& progress_;
    bool shown_;
};

}  // namespace marelune
