// The squared paper under the design view: lines every grid step (10 cm unless the shaper chose
// another step; finer in slice editing, where the shapes are small; in feet and inches a whole
// number of inches), labelled with their coordinates along the bottom and the left, and the two
// reference lines one foot (or 30 cm) from the tail and the nose, labelled with the width,
// rocker or thickness measured there. The lines cover the whole window but for the strips that
// hold their labels, so that a fitted board lies on the grid from tail to nose.
// Logical units are 0.1 mm with y up; steps and coordinates are view-plane centimetres.
#pragma once

#include "units/Mesure.h"

#include <string>

namespace marelune {

class Camera;
class DeviceContext;
struct Point3d;

class DesignGrid {
public:
    // The step (cm) the view's grid is drawn with. In centimetres and millimetres: the shown
    // step, or a quarter of it (whole centimetres, at least 1) in slice editing. In feet and
    // inches: the step of 1", 2", 3", 6", 1', 2', 3', 6', 12'... nearest to that, so that every
    // line stands on a whole inch and every foot has its line.
    static double stepFor(double gridStepShown, bool sliceEditing, SystemeMesure systeme = systemeCourant());

    // Lays the grid of `step` cm over the camera's device area, leaving room for the labels as
    // `dc` writes them.
    DesignGrid(const Camera& camera, double step, DeviceContext& dc);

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
    // The board coordinate that grows along one direction of the screen.
    struct Axis {
        double Point3d::*coordinate = nullptr;
        double sign = 1;  // +1 when it grows with the logical coordinate
        StyleMesure style = StyleMesure::Normal;
    };

    // The label of the line `steps` grid steps from the board's origin.
    std::string label(double steps, const Axis& axis) const;

    const Camera& camera_;
    double step_;       // cm
    double spacing_;    // logical units between lines
    bool wholeInches_;  // labels in feet and inches, exact
    int decimals_ = 0;  // of the labels in centimetres and millimetres
    Axis columns_;      // along the logical x
    Axis rows_;         // along the logical y
    double x0_ = 0;     // logical position of the first vertical line
    double y0_ = 0;     // logical position of the lowest horizontal line
    Count lines_;
};

}  // namespace marelune
