// What a drag with the left button does in a view. Pictures read it too: in the hull's design
// view, Rotate rocks the board, and the picture shows its zero point and the rocking line. In the
// design view, Measure takes the distance between two clicked points.
#pragma once

namespace marelune {

enum class MouseMode { None, Select, Rotate, Zoom, SpotLight, Measure };

}  // namespace marelune
