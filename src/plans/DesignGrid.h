// The squared paper under the design view: lines every grid step (10 cm unless the shaper chose
// another step; finer in slice editing, where the shapes are small), labelled with their
// coordinates along the bottom and the left, and the two reference lines one foot (or 30 cm)
// from the tail and the nose, labelled with the width, rocker or thickness measured there.
// The lines keep one step clear of the window's edges so that their labels stay inside.
// Logical units are 0.1 mm with y up; steps and coordinates are view-plane centimetres.
#pragma once

#include "units/Mesure.h"

namespace marelune {

class Camera;
class DeviceContext;

class DesignGrid {
public:
    // The step (cm) the view's grid is drawn with: the shown step, or a quarter of it (whole
    // centimetres, at least 1) in slice editing.
    static double stepFor(double gridStepShown, bool sliceEditing);

    // Lays the grid of `step` cm over the camera's device area.
    DesignGrid(const Camera& camera, double step);

    // The lines in solid light grey and their labels in whole display units, in the small font.
    void drawGrid(DeviceContext& dc) const;
    // A vertical dotted line at view-plane x = `station` (cm) across the grid, labelled with
    // `value` (cm, one decimal) just under the view-plane height -value/2: against the line's
    // left side for the tail line, its right side for the nose line.
    void drawReferenceLine(DeviceContext& dc, double station, double value, StyleMesure style, bool tail) const;

    // False when the window is too small or the step too fine for any line to be drawn.
    bool empty() const { return lines_.x < 1 || lines_.y < 1; }

private:
    struct Count {
        int x = 0;
        int y = 0;
    };

    const Camera& camera_;
    double step_;     // cm
    double spacing_;  // logical units between lines
    double x0_ = 0;   // logical position of the first vertical line
    double y0_ = 0;   // logical position of the lowest horizontal line
    Count lines_;
};

}  // namespace marelune
