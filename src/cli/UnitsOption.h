// The --units option of the commands that print lengths: cm, mm or ft (feet and inches).
#pragma once

#include "units/SystemeMesure.h"

#include <optional>
#include <string>

namespace marelune::cli {

// The system a --units word names; none for any other word.
std::optional<SystemeMesure> unitsNamed(const std::string& name);

}  // namespace marelune::cli
