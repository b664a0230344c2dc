// The pens every picture of a board is drawn with: dotted light grey for what is shown only as a
// reference (the other slices, the side profile above the thickness), solid black for what is
// being edited, dotted teal for the widest section, and the greys of the hull picture. All are
// the thinnest line the device draws, whatever the zoom.
#pragma once

#include "platform/DeviceContext.h"

namespace marelune::pens {

constexpr Pen kDottedLightGrey{PenStyle::Dotted, 0, 0xC8C8C8};
constexpr Pen kSolidBlack{PenStyle::Solid, 0, 0x000000};
constexpr Pen kDottedTeal{PenStyle::Dotted, 0, 0xC8C800};
constexpr Pen kSolidGrey{PenStyle::Solid, 0, 0xA0A0A0};
constexpr Pen kDottedGrey{PenStyle::Dotted, 0, 0xA0A0A0};
constexpr Pen kSolidRed{PenStyle::Solid, 0, 0x0000FF};
constexpr Pen kDottedBlack{PenStyle::Dotted, 0, 0x000000};  // dimension lines of the plan sheets

}  // namespace marelune::pens
