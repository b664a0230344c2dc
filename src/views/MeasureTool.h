// The design view's measuring tool: the shaper clicks two points and reads the distance between
// them and its two parts along the view's axes, in the chosen unit. The first click starts a
// measure whose free end follows the mouse; the second fixes it; a third starts a new one.
#pragma once

#include "board/Composant.h"
#include "geometry/Point3d.h"

#include <QCoreApplication>
#include <QString>

namespace marelune {

class MeasureTool {
    Q_DECLARE_TR_FUNCTIONS(MeasureTool)

public:
    // A click at board point p (cm, on the view's reference plane).
    void click(const Point3d& p);
    // The mouse is at p: the free end follows it until the second click.
    void follow(const Point3d& p);
    void reset() { state_ = State::Idle; }

    // Whether there is a line to draw, and its ends.
    bool shown() const { return state_ != State::Idle; }
    bool finished() const { return state_ == State::Finished; }
    const Point3d& from() const { return from_; }
    const Point3d& to() const { return to_; }

    // "52.31 cm (x: 50.00, y: 15.30)": the distance and its parts along the two axes of the view
    // of `component` (x and y from above, x and z from the side, y and z for the slices), with
    // their signs from the first point to the second, in the current measurement system.
    QString readout(Composant component) const;

private:
    enum class State { Idle, Following, Finished };

    State state_ = State::Idle;
    Point3d from_;
    Point3d to_;
};

}  // namespace marelune
