// The pictures a view asks the board's drawing entry for: the design drawing, the 3D pictures,
// and (from 9 on) the sheets of the plans view.
#pragma once

namespace marelune::DrawingMode {

constexpr int Design = 1;        // the component being edited, in the design view
constexpr int WireDragging = 2;  // the light preview while the 3D view is turned
constexpr int Wire = 3;
constexpr int SolidFast = 4;
constexpr int SolidSmoothed = 5;
constexpr int Decoration = 6;
constexpr int ShapeLines1 = 7;
constexpr int ShapeLines2 = 8;

// The 3D pictures are drawn on the scene's background, relative to the camera's target.
constexpr bool is3d(int mode) { return mode >= WireDragging && mode <= Decoration; }

}  // namespace marelune::DrawingMode
