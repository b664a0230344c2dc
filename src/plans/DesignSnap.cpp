// Finding what the mouse snaps to in the design view.
#include "plans/DesignSnap.h"

#include "board/PlancheStd.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marelune {

namespace {

using Target = DesignSnap::Target;

// Straight-line distance in logical units, the measure every candidate is checked against kReach
// with.
double distance(const Point2d& a, const Point2d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The nearest point to p on the segment from a to b.
Point2d nearestOnSegment(const Point2d& p, const Point2d& a, const Point2d& b)
{
    // Projects p onto the line through a and b as a fraction t of the segment, and clamping t to
    // [0, 1] keeps the result between the ends. For a = (0, 0), b = (10, 0), p = (15, 3), t = 150
    // / 100 = 1.5 is clamped to 1, giving b.
    const Point2d d = b - a;
    const double length2 = d.x * d.x + d.y * d.y;
    // A zero-length segment would divide by zero below, and its only point is a.
    if (length2 == 0)
        return a;
    const double t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2, 0.0, 1.0);
    return {a.x + t * d.x, a.y + t * d.y};
}

// The best candidate so far of one kind (points, or lines): the nearest within reach.
class Nearest {
public:
    explicit Nearest(const Point2d& cursor) : cursor_(cursor) {}

    void offer(const Point2d& at, Target target)
    {
        const double d = distance(at, cursor_);
        // Only a strictly nearer candidate replaces the best, so on equal distances the first one
        // offered stays.
        if (d <= DesignSnap::kReach && d < best_) {
            best_ = d;
            found_ = {at, target};
        }
    }
    // A default Result has Target::None, so nothing counts as found until an offer lands within
    // reach.
    bool found() const { return found_.target != Target::None; }
    const DesignSnap::Result& result() const { return found_; }

private:
    Point2d cursor_;
    double best_ = std::numeric_limits<double>::infinity();
    DesignSnap::Result found_;
};

const CourbeBezier* componentCurve(const PlancheStd& board, Composant component)
{
    switch (component) {
    case Composant::Outline:
        return &board.getOutline();
    case Composant::Hull:
        return &board.getHull();
    case Composant::Thickness:
        return &board.getThicknessScaled();
    case Composant::Slices:
        return board.currentSliceCurve();
    default:
        return nullptr;
    }
}

}  // namespace

DesignSnap::Result DesignSnap::snap(const PlancheStd& board, const Camera& camera, DisplayFlags flags,
                                    double gridStep, const Point2d& cursor, bool dragging)
{
    const ViewTransform& t = camera.transform;
    const auto logical = [&](const Point3d& p) { return t.worldToLogical(camera.project(p, true)); };
    Nearest points(cursor);
    // Points and lines are kept apart because any point within reach wins over every line, however
    // much nearer the line is.
    Nearest lines(cursor);

    if (const CourbeBezier* curve = componentCurve(board, flags.component())) {
        // Only when the dragged point belongs to this very curve are its selected point and all of
        // its samples left out.
        const bool moving = dragging && curve == board.getSelectedCurve();
        for (int i = 0; i < curve->pointCount(); ++i)
            if (!(moving && i == board.getSelectedPoint()))
                points.offer(logical(curve->points()[i]), Target::ControlPoint);
        const Polygone3d& samples = curve->samples();
        for (int i = 0; !moving && i + 1 < samples.count(); ++i)
            lines.offer(nearestOnSegment(cursor, logical(samples[i]), logical(samples[i + 1])), Target::Curve);
    }
    if (flags.shows(Shown::Guides)) {
        for (int i = 0; i < board.getRepereCount(); ++i) {
            const Repere& r = board.getRepere(i);
            // Guides whose element shares no component with the view are not offered.
            if (!r.element.sharesComponentWith(flags))
                continue;
            const Point2d at = logical(r.position);
            switch (r.style) {
            case StyleRepere::Croix:
                points.offer(at, Target::GuideCross);
                break;
            case StyleRepere::Horizontal:
                // A horizontal guide is offered at the cursor's x and the guide's y, so its
                // distance is the vertical gap alone; the vertical case mirrors this.
                lines.offer({cursor.x, at.y}, Target::GuideLine);
                break;
            case StyleRepere::Vertical:
                lines.offer({at.x, cursor.y}, Target::GuideLine);
                break;
            }
        }
    }
    // The grid's lines run through every whole step of the view plane, the origin among them.
    if (flags.shows(Shown::Grid) && gridStep > 0 && std::isfinite(gridStep)) {
        const Point2d world = t.logicalToWorld(cursor);
        // Each view-plane coordinate is rounded to the nearest multiple of the step: with a 10 cm
        // step, (23, 27) gives the crossing (20, 30).
        const Point2d crossing{std::round(world.x / gridStep) * gridStep, std::round(world.y / gridStep) * gridStep};
        const Point2d at = t.worldToLogical(crossing);
        points.offer(at, Target::GridCrossing);
        lines.offer({at.x, cursor.y}, Target::GridLine);
        lines.offer({cursor.x, at.y}, Target::GridLine);
    }
    if (points.found())
        return points.result();
    if (lines.found())
        return lines.result();
    // Nothing is within reach, so the result is the cursor itself with no target.
    return {cursor, Target::None};
}

}  // namespace marelune
