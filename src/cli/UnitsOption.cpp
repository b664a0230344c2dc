// The words of the --units option.
#include "cli/UnitsOption.h"

namespace marelune::cli {

std::optional<SystemeMesure> unitsNamed(const std::string& name)
{
    if (name == "cm")
        return SystemeMesure::Cm;
    if (name == "mm")
        return SystemeMesure::Mm;
    if (name == "ft")
        return SystemeMesure::PiedsPouces;
    return std::nullopt;
}

}  // namespace marelune::cli
