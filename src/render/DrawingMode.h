// The pictures a view asks the board's drawing entry for: the design drawing, the 3D pictures,
// and the sheets, marks tables and full-scale drawings of the plans view.
#pragma once

namespace marelune {

enum class DrawingMode {
    None = 0,                    // a view that has not chosen its picture yet
    Design = 1,                  // the component being edited, in the design view
    WireDragging = 2,            // the light preview while the 3D view is turned
    Wire = 3,
    SolidFast = 4,
    SolidSmoothed = 5,
    Decoration = 6,
    ShapeLines1 = 7,
    ShapeLines2 = 8,
    GeneralPlan = 9,
    ShapePlansCheck = 10,
    VolumeCurve = 11,
    BoardChart = 12,
    MarksOutline = 13,           // outline and profile marks
    MarksSlices = 14,
    MarksShapeLines = 15,
    FullScaleSlice = 16,
    FullScaleProfile = 17,
    FullScaleOutlineDeveloped = 18,
    FullScaleOutlineProjected = 19,
};

// The 3D pictures are drawn on the scene's background, relative to the camera's target.
constexpr bool is3d(DrawingMode mode)
{
    return mode >= DrawingMode::WireDragging && mode <= DrawingMode::ShapeLines2;
}

}  // namespace marelune
