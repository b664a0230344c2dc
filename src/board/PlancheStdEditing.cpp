// The shaper's edits in the design view: dragging what is selected (a fitting before any curve,
// then the decoration, a handle, a point or a guide), moving a point or one of its handles,
// changing its tangent type, inserting a point where the shaper clicks and deleting the selected
// one. Every change marks the board modified; the caller makes each of
// the shaper's gestures one step of the edit history.
//
// While dragging, the ends of the outline and of the hull only move across (the length of the
// board is the hull's, and both ends sit on the centre line or the axis), and the ends of the
// thickness profile do not move at all: it runs from tail to nose by definition.
#include "board/PlancheStd.h"

#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "board/EditedCurve.h"
#include "geometry/CourbeBezier.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

namespace marelune {

EditResult PlancheStd::dragSelection(const Camera& view, const Point2d& cursor, DisplayFlags flags)
{
    const Point3d p = view.pickOnPlane(cursor);
    if (flags.shows(Shown::Fittings) && selection.fitting) {
        moveFitting(*selection.fitting, p, view);
        return EditResult::FittingPicked;
    }
    if (flags.shows(Shown::Decoration) && selection.decoration) {
        moveDecorationCentre(p, true);
        return EditResult::DecorationPicked;
    }
    if (selection.curve) {
        const Point3d onCurve = onCurvePlane(*selection.curve, p);
        if (hasControlPoint(selection.curve, selection.tangent2)) {
            moveTangent2(selection.tangent2, onCurve);
            return EditResult::PointDragged;
        }
        if (hasControlPoint(selection.curve, selection.tangent1)) {
            moveTangent1(selection.tangent1, onCurve);
            return EditResult::PointDragged;
        }
        if (hasControlPoint(selection.curve, selection.point)) {
            const int i = selection.point;
            const bool end = i == 0 || i == selection.curve->pointCount() - 1;
            Point3d to = onCurve;
            if (end && flags.shows(Composant::Thickness))
                return EditResult::NothingPicked;
            if (end && (flags.shows(Composant::Outline) || flags.shows(Composant::Hull)))
                to.x = selection.curve->points()[i].x;
            movePoint(i, to);
            return EditResult::PointDragged;
        }
    }
    if (selection.repere >= 0 && selection.repere < repereCount) {
        reperes[std::size_t(selection.repere)].position = p;
        modified = true;
        return EditResult::GuidePicked;
    }
    return EditResult::NothingPicked;
}

bool PlancheStd::editablePoint(int i)
{
    if (!hasControlPoint(selection.curve, i))
        return false;
    modified = true;
    return true;
}

void PlancheStd::movePoint(int i, const Point3d& p)
{
    if (editablePoint(i))
        selection.curve->moveTo(i, p);
}

void PlancheStd::moveTangent1(int i, const Point3d& h)
{
    if (editablePoint(i))
        selection.curve->setTangent1(i, h);
}

void PlancheStd::moveTangent2(int i, const Point3d& h)
{
    if (editablePoint(i))
        selection.curve->setTangent2(i, h);
}

void PlancheStd::setPointType(int i, TangentType type)
{
    if (editablePoint(i))
        selection.curve->setTangentType(i, type);
}

// The outline and the slices hold one half of a mirrored shape (y >= 0): a click on the other
// half puts the point at its mirror image rather than across the centre line. A click on the
// curve (within the pick tolerance) splits the curve there, so that adding a point changes
// nothing of the board's shape; a click away from it puts the point where the shaper clicked.
int PlancheStd::insertPointAt(const Camera& view, const Point2d& cursor, DisplayFlags flags)
{
    Point3d p = view.pickOnPlane(cursor);
    p.z = std::abs(p.z);
    CourbeBezier* const curve = selectCurve(view, cursor, flags).curve;
    if (!curve)
        return -1;
    p = onCurvePlane(*curve, p);
    if (curve->symetrique() == Mirror::AboutY)
        p.y = std::abs(p.y);
    // A split right at a control point would stack a point on it: the split keeps clear of both ends.
    constexpr double kEndClearance = 0.01;
    const CourbeBezier::Place place = curve->nearestPlace(p);
    const int k = place.segment >= 0 && place.distance < pickTolerance(view)
                      ? curve->splitAt(place.segment, std::clamp(place.t, kEndClearance, 1 - kEndClearance))
                      : curve->insertPoint(p, TangentType::Continuous);
    selection.curve = curve;
    selection.point = k;
    selection.tangent1 = selection.tangent2 = -1;
    modified = true;
    return k;
}

bool PlancheStd::deleteSelectedPoint()
{
    if (!selection.curve)
        return true;
    CourbeBezier& curve = *selection.curve;
    const int i = selection.point;
    if (i <= 0 || i >= curve.pointCount() - 1)
        return false;
    if (curve.removePoint(i) < 0)
        return false;
    selection.point = selection.tangent1 = selection.tangent2 = -1;
    modified = true;
    return true;
}

}  // namespace marelune
