// The shaper's edits of a curve's control points: dragging what is selected, moving a point or
// one of its handles, changing its tangent type, inserting a point where the shaper clicks and
// deleting the selected one. Every change goes on the undo stack first, holding the point as it
// was, and every change marks the board modified.
//
// While dragging, the ends of the outline and of the hull only move across (the length of the
// board is the hull's, and both ends sit on the centre line or the axis), and the ends of the
// thickness profile do not move at all: it runs from tail to nose by definition.
#include "board/Planche.h"

#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "board/EditedCurve.h"
#include "geometry/CourbeBezier.h"
#include "render/Camera.h"

#include <cmath>

namespace marelune {

EditResult Planche::dragSelection(const Camera& view, const Point2d& cursor, DisplayFlags flags)
{
    const Point3d p = view.pickOnPlane(cursor);
    if (flags.shows(Shown::Decoration) && decorationSelected) {
        moveDecorationCentre(p, true);
        return EditResult::DecorationPicked;
    }
    if (selectedCurve) {
        const Point3d onCurve = onCurvePlane(*selectedCurve, p);
        if (hasControlPoint(selectedCurve, selectedTangent2)) {
            moveTangent2(flags, selectedTangent2, onCurve);
            return EditResult::PointDragged;
        }
        if (hasControlPoint(selectedCurve, selectedTangent1)) {
            moveTangent1(flags, selectedTangent1, onCurve);
            return EditResult::PointDragged;
        }
        if (hasControlPoint(selectedCurve, selectedPoint)) {
            const int i = selectedPoint;
            const bool end = i == 0 || i == selectedCurve->pointCount() - 1;
            Point3d to = onCurve;
            if (end && flags.shows(Thickness))
                return EditResult::NothingPicked;
            if (end && (flags.shows(Outline) || flags.shows(Hull)))
                to.x = selectedCurve->points[i].x;
            movePoint(flags, i, to);
            return EditResult::PointDragged;
        }
    }
    if (selectedRepere >= 0 && selectedRepere < repereCount) {
        reperes[std::size_t(selectedRepere)].position = p;
        modified = true;
        return EditResult::GuidePicked;
    }
    return EditResult::NothingPicked;
}

bool Planche::recordPointEdit(Annulation::Kind kind, DisplayFlags flags, int i)
{
    if (!hasControlPoint(selectedCurve, i))
        return false;
    pushUndo(Annulation::ofPoint(kind, ChangeMask::ofEditIn(flags), *selectedCurve, i));
    modified = true;
    return true;
}

void Planche::movePoint(DisplayFlags flags, int i, const Point3d& p)
{
    if (recordPointEdit(Annulation::Kind::PointMoved, flags, i))
        selectedCurve->moveTo(i, p);
}

void Planche::moveTangent1(DisplayFlags flags, int i, const Point3d& h)
{
    if (recordPointEdit(Annulation::Kind::Handle1Moved, flags, i))
        selectedCurve->setTangent1(i, h);
}

void Planche::moveTangent2(DisplayFlags flags, int i, const Point3d& h)
{
    if (recordPointEdit(Annulation::Kind::Handle2Moved, flags, i))
        selectedCurve->setTangent2(i, h);
}

// The record holds the type of the point that changes, whichever point is current.
void Planche::setPointType(DisplayFlags flags, int i, TangentType type)
{
    if (recordPointEdit(Annulation::Kind::TypeChanged, flags, i))
        selectedCurve->tangentTypes[std::size_t(i)] = type;
}

// The outline and the slices hold one half of a mirrored shape (y >= 0): a click on the other
// half puts the point at its mirror image rather than across the centre line.
int Planche::insertPointAt(const Camera& view, const Point2d& cursor, DisplayFlags flags)
{
    Point3d p = view.pickOnPlane(cursor);
    p.z = std::abs(p.z);
    CourbeBezier* const curve = selectCurve(view, cursor, flags).curve;
    if (!curve)
        return -1;
    p = onCurvePlane(*curve, p);
    if (curve->symetrique() == Mirror::AboutY)
        p.y = std::abs(p.y);
    const int k = curve->insertPoint(p, TangentType::Continuous);
    selectedCurve = curve;
    selectedPoint = k;
    selectedTangent1 = selectedTangent2 = -1;
    auto record = std::make_unique<Annulation>(Annulation::Kind::PointInserted, ChangeMask::ofEditIn(flags), curve, k);
    record->position = p;
    pushUndo(std::move(record));
    modified = true;
    return k;
}

// The selected point is the one removed. Its record carries the component of its curve, so that
// undoing the removal rebuilds the surface from the curve as it was.
bool Planche::deleteSelectedPoint()
{
    if (!selectedCurve)
        return true;
    CourbeBezier& curve = *selectedCurve;
    const int i = selectedPoint;
    if (i <= 0 || i >= curve.pointCount() - 1)
        return false;
    const ChangeMask changes = ChangeMask::ofComponents(componentOf(&curve));
    auto record = Annulation::ofPoint(Annulation::Kind::PointRemoved, changes, curve, i);
    if (curve.removePoint(i) < 0)
        return false;
    pushUndo(std::move(record));
    selectedPoint = selectedTangent1 = selectedTangent2 = -1;
    modified = true;
    return true;
}

int Planche::componentOf(const CourbeBezier*) const
{
    return 0;
}

}  // namespace marelune
