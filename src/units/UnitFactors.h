// How many centimetres make an inch and a foot: the board is kept in centimetres and shown in
// feet and inches on demand.
#pragma once

namespace marelune {

inline constexpr double kCmPerInch = 2.54;
inline constexpr double kCmPerFoot = 30.48;

}  // namespace marelune
