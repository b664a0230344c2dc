// The program-wide settings that outlive a session (measurement system, tips, real-time
// recompute). The desktop program keeps them in the per-user store; tests use a map.
#pragma once

#include <string>

namespace marelune {

class Settings {
public:
    virtual ~Settings() = default;
    virtual int readInt(const std::string& key, int fallback) const = 0;
    virtual void writeInt(const std::string& key, int value) = 0;
};

}  // namespace marelune
