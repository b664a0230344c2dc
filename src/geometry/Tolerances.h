// The small numbers the computations compare against, named by what they decide, so that one
// decision is made with one number wherever it is made. Lengths are cm.
#pragma once

namespace marelune {

// Two points closer than this are one point; a range of coordinates narrower than this is none.
inline constexpr double kSamePoint = 0.0001;
// Two directions whose cross product is below this are parallel; two lines that far apart meet.
inline constexpr double kParallel = 1e-7;
// A vector or a coefficient below this (or this much of the scale it is measured against) is zero.
inline constexpr double kNegligible = 1e-12;
// What rounding may leave over when steps are added up to a value or a value is checked against a
// limit: a loop that should land on the limit still runs its last step.
inline constexpr double kRoundingSlack = 1e-9;
// A span below this is no span: a ratio is not taken over it.
inline constexpr double kMinSpan = 1e-6;

}  // namespace marelune
