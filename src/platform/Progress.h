// Progress of a long computation: opened with a message, a percentage from 0 to 100, and a way
// for the user to ask it to stop. The desktop program shows a dialog that keeps the window
// responsive; batch and test code use the silent one.
#pragma once

#include <string>

namespace marelune {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void open(const std::string& message) = 0;
    virtual void setPercent(int percent) = 0;  // 0..100
    // Lets pending window events run; true when the user pressed Stop.
    virtual bool pumpMessages() = 0;
    virtual void close() = 0;
};

class SilentProgress final : public Progress {
public:
    void open(const std::string&) override {}
    void setPercent(int) override {}
    bool pumpMessages() override { return false; }
    void close() override {}
};

}  // namespace marelune
