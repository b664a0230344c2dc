// Which of the board's lines a drawing export holds: all of them, or one set for one template
// (the outline for the plan shape, the side profile for the rocker and deck, the slices for
// the section templates).
#pragma once

#include <optional>
#include <string_view>

namespace marelune {

enum class CurveSet { All, Outline, Profile, Slices };

// "all", "outline", "profile" or "slices", as typed after --curves.
constexpr std::string_view curveSetName(CurveSet set)
{
    switch (set) {
    case CurveSet::Outline:
        return "outline";
    case CurveSet::Profile:
        return "profile";
    case CurveSet::Slices:
        return "slices";
    default:
        return "all";
    }
}

constexpr std::optional<CurveSet> curveSetNamed(std::string_view name)
{
    for (CurveSet set : {CurveSet::All, CurveSet::Outline, CurveSet::Profile, CurveSet::Slices})
        if (curveSetName(set) == name)
            return set;
    return std::nullopt;
}

}  // namespace marelune
