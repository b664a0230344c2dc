// A control-point curve of the board: the hull, the thickness profile, the half outline or a
// half slice. Each control point carries an incoming handle (tangent1), an outgoing handle
// (tangent2) and a tangent type; between consecutive points the curve is a cubic Bezier
// segment. The curve also keeps its dense samples, which every measure, drawing, mesh and file
// downstream works on. The control data change only through the operations below, and each of
// them brings the samples back in step (a `Batch` lets several edits share one resampling). The
// samples are only ever read through `samples()`: a curve is not a point list.
#pragma once

#include "geometry/ControlPoint.h"
#include "geometry/Polygone3d.h"

#include <vector>

namespace marelune {

class CourbeBezier {
public:
    CourbeBezier() : CourbeBezier(0, 1.0) {}
    // n control points at the origin, all Continuous, and no samples until the first resampling.
    CourbeBezier(int n, double precision);

    // Defers the resampling of every edit of `curve` while it lives and resamples once when it
    // ends (the outermost one, when batches nest). Edits in a batch leave the samples stale: read
    // them only after it.
    class Batch {
    public:
        explicit Batch(CourbeBezier& curve) : curve_(curve) { ++curve_.batchDepth_.open; }
        ~Batch()
        {
            if (--curve_.batchDepth_.open == 0)
                curve_.resample();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        CourbeBezier& curve_;
    };

    // --- the control data, 0 <= i < pointCount() ---
    int pointCount() const { return points_.count(); }
    const Polygone3d& points() const { return points_; }      // the control points' positions
    const Polygone3d& tangent1() const { return tangent1_; }  // each point's incoming handle
    const Polygone3d& tangent2() const { return tangent2_; }  // each point's outgoing handle
    TangentType tangentType(int i) const { return tangentTypes_[std::size_t(i)]; }
    ControlPoint controlPoint(int i) const { return {points_[i], tangent1_[i], tangent2_[i], tangentType(i)}; }
    double precision() const { return precision_; }  // multiplier of the per-segment sample count

    // The dense samples, which carry the curve's shape flags: open, mirrored half, plane.
    const Polygone3d& samples() const { return samples_; }
    bool open() const { return samples_.open(); }
    Mirror symetrique() const { return samples_.symetrique(); }
    PlaneCode plan() const { return samples_.plan(); }
    void setShape(bool open, Mirror symetrique, PlaneCode plan);  // no resampling
    // Thins or thickens the samples start <= i < end to m (Polygone3d::resampleRange), so that
    // neighbouring slices share sample counts; the control data stays as it is.
    void resampleRange(int m, int start, int end);

    void move(int i, const Point3d& d);  // the point with both its handles

    // Transforms of the samples and the control data alike; they do not resample.
    void translate(const Point3d& v);
    void untranslate(const Point3d& v);
    void scaleBy(const Point3d& s);
    void rotateXZ(const Point3d& centre, double angle);

    // Which x range rescaleControlX maps onto [a, b]: the samples' x range, the first to the last
    // control point's x, or [0, a].
    enum class RescaleFrom { SampledRange, ControlRange, ZeroToA };
    // Moves the control points and their handles along x so that the range `from` maps onto [a, b].
    void rescaleControlX(double a, double b, RescaleFrom from);

    // Stores the point as given, applying no tangent rule.
    void setPoint(int i, const Point3d& position, const Point3d& handle1, const Point3d& handle2, TangentType type);
    void setPoint(int i, const ControlPoint& point);
    // The rule for the next handle drag; the curve's shape and samples stay as they are.
    void setTangentType(int i, TangentType type);
    // Samples the curve again with `precision` (1..20) once it has control points.
    void setPrecision(double precision);
    void setTangent1(int i, const Point3d& h);  // then the point's tangent rule sets handle 2
    void setTangent2(int i, const Point3d& h);  // then the point's tangent rule sets handle 1
    void moveTo(int i, const Point3d& position);
    int insertPoint(const Point3d& position, TangentType type);  // index of the new point
    int removePoint(int i);                                      // i, or -1 when fewer than 3 points
    // Samples the control data afresh; undoes resampleRange.
    void resample();

    // --- the curve itself, segment by segment, rather than its samples ---
    // One cubic segment: from a control point through its outgoing handle and the next point's
    // incoming handle to the next point.
    struct Segment {
        Point3d p0, p1, p2, p3;
        Point3d at(double t) const;  // 0 <= t <= 1
    };
    // n - 1 segments for an open or mirrored curve of n points, n for a closed one (the last
    // runs back to point 0); none for fewer than two points.
    int segmentCount() const;
    Segment segment(int i) const;  // 0 <= i < segmentCount()
    // The smallest box holding the curve (not its samples): it does not depend on how finely the
    // curve is sampled, and it scales exactly as the control data does.
    struct Bounds {
        Point3d min, max;
    };
    Bounds bounds() const;  // a curve of one point: that point; of none: zero
    // Where the curve passes nearest to p (cm): segment, parameter, point and distance; no
    // segment (-1) for a curve of fewer than two points.
    struct Place {
        int segment = -1;
        double t = 0;
        Point3d point;
        double distance = 0;
    };
    Place nearestPlace(const Point3d& p) const;
    // Splits segment `segment` at t (0 < t < 1) into two that run exactly where it ran (de
    // Casteljau): a Continuous point goes in between, its handles and those of the segment's ends
    // shortened to match. Returns the new point's index.
    int splitAt(int segment, double t);

private:
    // Resamples after an edit unless a batch is open.
    void edited();
    // Stores handle `h` of point i (handle 2 when `second`, else handle 1) and lets the point's
    // tangent rule set the other one; no resampling.
    void storeHandle(int i, const Point3d& h, bool second);
    void applyTangentRule(int i, const Point3d& moved, Point3d& other) const;

    // The number of open batches. It belongs to the object being edited: a copy starts with
    // none, and assigning another curve keeps this one's.
    struct BatchDepth {
        int open = 0;
        BatchDepth() = default;
        BatchDepth(const BatchDepth&) {}
        BatchDepth& operator=(const BatchDepth&) { return *this; }
    };

    Polygone3d points_;
    Polygone3d tangent1_;
    Polygone3d tangent2_;
    std::vector<TangentType> tangentTypes_;
    double precision_ = 1.0;
    BatchDepth batchDepth_;
    Polygone3d samples_;
};

}  // namespace marelune
