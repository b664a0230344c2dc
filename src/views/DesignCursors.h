// The design view's mouse cursors, drawn here rather than loaded: what lies under the mouse in
// select mode (a point or handle, a cross guide or a footstrap pair: a four-way cross; a
// horizontal guide: an up-down arrow; a vertical guide, the mast foot or the fin box: a
// left-right arrow), and the rock, zoom and spot-light modes.
#pragma once

#include <QCursor>

namespace marelune {

enum class DesignCursor { Move, UpDown, LeftRight, Rock, Zoom, SpotLight };

QCursor designCursor(DesignCursor which);

}  // namespace marelune
