// How many of each repeated part one board holds: the board keeps them in fixed tables, and the
// file readers refuse a file that asks for more.
#pragma once

namespace marelune {

inline constexpr int kMaxSlices = 20;
inline constexpr int kMaxReperes = 20;         // guide lines
inline constexpr int kMaxIntermediates = 100;  // intermediate sections built, fine mesh included
inline constexpr int kMaxPairs = 6;            // footstrap pairs in one set

}  // namespace marelune
