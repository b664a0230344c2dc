// The settings the program keeps for the user between sessions (measurement system, tips, tip
// counter, real-time recompute), in the per-user store under "Marelune" / "Marelune", group
// "Paramètres".
#pragma once

#include "platform/Settings.h"

namespace marelune {

class QtSettings final : public Settings {
public:
    // `fallback` when the key is missing or does not hold a whole number.
    int readInt(const std::string& key, int fallback) const override;
    void writeInt(const std::string& key, int value) override;
};

}  // namespace marelune
