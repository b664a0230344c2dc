// What the shaper picks in the design view: a click becomes a board point on the view's
// reference plane, and the board looks, in this order, for the decoration image, a fitting, a
// control point of the component's curve, a handle of the point already selected and a guide
// line, each within 10 logical units of the view whatever the zoom. The same tests, without
// selecting anything, choose the cursor shape as the mouse moves.
#include "board/PlancheStd.h"

#include "board/Composant.h"
#include "board/EditedCurve.h"
#include "board/DisplayFlags.h"
#include "board/EditCodes.h"
#include "geometry/Boitier.h"
#include "geometry/CourbeBezier.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marelune {

namespace {

constexpr double kPickUnits = 10;  // logical units of the view

// Distance (cm) from p to the nearest point of the list.
double nearestDistance(const Polygone3d& list, const Point3d& p)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < list.count(); ++i)
        best = std::min(best, norm(list[i] - p));
    return best;
}

Point2d logicalOf(const Camera& view, const Point3d& p)
{
    return view.transform.worldToLogical(view.project(p, true));
}

}  // namespace

void PlancheStd::deselectGuide()
{
    if (selection.repere >= 0 && selection.repere < kMaxReperes)
        reperes[std::size_t(selection.repere)].selected = 0;
    selection.repere = -1;
}

double PlancheStd::pickTolerance(const Camera& view)
{
    return kPickUnits / view.transform.scale;
}

// A guide is only hit in the components it was drawn in. A line is hit anywhere along its
// length, so only the distance across it counts.
HitCode PlancheStd::guideHitCode(const Camera& view, const Point2d& cursor, int i, DisplayFlags flags) const
{
    const Repere& r = reperes[std::size_t(i)];
    if (!r.element.sharesComponentWith(flags))
        return HitCode::NothingUnderCursor;
    const Point2d at = logicalOf(view, r.position);
    const double dx = cursor.x - at.x;
    const double dy = cursor.y - at.y;
    switch (r.style) {
    case StyleRepere::Vertical:
        return std::abs(dx) < kPickUnits ? HitCode::HitVerticalGuide : HitCode::NothingUnderCursor;
    case StyleRepere::Horizontal:
        return std::abs(dy) < kPickUnits ? HitCode::HitHorizontalGuide : HitCode::NothingUnderCursor;
    case StyleRepere::Croix:
        return std::hypot(dx, dy) < kPickUnits ? HitCode::HitPoint : HitCode::NothingUnderCursor;
    default:
        return HitCode::NothingUnderCursor;
    }
}

EditResult PlancheStd::selectAt(const Camera& view, const Point2d& cursor, DisplayFlags flags, bool& redraw)
{
    const Point3d p = view.pickOnPlane(cursor);
    const double tolerance = pickTolerance(view);
    CourbeBezier* const previousCurve = selection.curve;
    const int previousPoint = selection.point;
    const bool hadSelection = selection.point >= 0 || selection.fitting || selection.decoration || selection.repere >= 0;

    redraw = true;
    selection.fitting = nullptr;
    selection.decoration = false;
    deselectGuide();

    // One thing is selected at a time: the arrow keys move what selectedPosition names.
    if (flags.shows(Shown::Decoration) && flags.shows(Composant::Outline) && isOnSurface(view, cursor)) {
        selection.point = selection.tangent1 = selection.tangent2 = -1;
        selection.decoration = true;
        return EditResult::DecorationPicked;
    }
    if (flags.shows(Shown::Fittings) && flags.shows(Composant::Outline)) {
        if (Boitier* fitting = fittingAt(view, cursor)) {
            selection.point = selection.tangent1 = selection.tangent2 = -1;
            selection.fitting = fitting;
            return EditResult::FittingPicked;
        }
    }

    const CurvePick pick = selectCurve(view, cursor, flags);
    CourbeBezier* const curve = pick.curve;
    selection.curve = curve;
    if (curve && pick.distance < tolerance) {
        selection.point = pick.point;
        selection.tangent1 = selection.tangent2 = -1;
        return EditResult::PointPicked;
    }

    // Only the handles of the selected point are drawn, so only they can be picked; of two at
    // the same distance, handle 2 wins.
    if (curve == previousCurve && hasControlPoint(curve, previousPoint)) {
        const Point3d q = onCurvePlane(*curve, p);
        const double d1 = norm(curve->tangent1()[previousPoint] - q);
        const double d2 = norm(curve->tangent2()[previousPoint] - q);
        if (d2 < tolerance && d2 <= d1) {
            selection.tangent2 = previousPoint;
            selection.tangent1 = -1;
            return EditResult::PointPicked;
        }
        if (d1 < tolerance) {
            selection.tangent1 = previousPoint;
            selection.tangent2 = -1;
            return EditResult::PointPicked;
        }
    }

    selection.point = selection.tangent1 = selection.tangent2 = -1;
    redraw = curve != previousCurve || hadSelection;
    if (flags.shows(Shown::Guides)) {
        for (int i = 0; i < repereCount; ++i) {
            if (guideHitCode(view, cursor, i, flags) != HitCode::NothingUnderCursor) {
                selection.repere = i;
                reperes[std::size_t(i)].selected = 1;
                redraw = true;
                return EditResult::GuidePicked;
            }
        }
    }
    return EditResult::NothingPicked;
}

void PlancheStd::clearSelection()
{
    selection.point = selection.tangent1 = selection.tangent2 = -1;
    selection.fitting = nullptr;
    selection.decoration = false;
    deselectGuide();
}

HitCode PlancheStd::hitTest(const Camera& view, const Point2d& cursor, DisplayFlags flags) const
{
    if (flags.shows(Shown::Fittings)) {
        if (const Boitier* fitting = fittingAt(view, cursor))
            return fitting == piedDeMat.get() || fitting == aileron.get() ? HitCode::HitVerticalGuide
                                                                          : HitCode::HitPoint;
    }
    const double tolerance = pickTolerance(view);
    if (selection.curve && selection.curve->pointCount() > 0) {
        const CourbeBezier& curve = *selection.curve;
        const Point3d p = onCurvePlane(curve, view.pickOnPlane(cursor));
        if (nearestDistance(curve.points(), p) < tolerance)
            return HitCode::HitPoint;
        if (hasControlPoint(selection.curve, selection.point) &&
            (norm(curve.tangent1()[selection.point] - p) < tolerance || norm(curve.tangent2()[selection.point] - p) < tolerance))
            return HitCode::HitPoint;
    }
    if (flags.shows(Shown::Guides)) {
        for (int i = 0; i < repereCount; ++i) {
            const HitCode code = guideHitCode(view, cursor, i, flags);
            if (code != HitCode::NothingUnderCursor)
                return code;
        }
    }
    if (flags.shows(Shown::Decoration) && isOnSurface(view, cursor))
        return HitCode::HitPoint;
    return HitCode::NothingUnderCursor;
}

Point2d PlancheStd::selectedPosition(const Camera& view) const
{
    if (hasControlPoint(selection.curve, selection.tangent2))
        return logicalOf(view, selection.curve->tangent2()[selection.tangent2]);
    if (hasControlPoint(selection.curve, selection.tangent1))
        return logicalOf(view, selection.curve->tangent1()[selection.tangent1]);
    if (hasControlPoint(selection.curve, selection.point))
        return logicalOf(view, selection.curve->points()[selection.point]);
    if (selection.repere >= 0 && selection.repere < repereCount)
        return logicalOf(view, reperes[std::size_t(selection.repere)].position);
    if (selection.decoration)
        return logicalOf(view, decorationCentre());
    return {};
}

Point2d PlancheStd::selectedFittingPosition(const Camera& view) const
{
    return selection.fitting ? logicalOf(view, selection.fitting->centre()) : Point2d{};
}

}  // namespace marelune
