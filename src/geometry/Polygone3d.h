// A list of board points: the samples of a curve, its control points, a derived line (deck,
// rail, offset) or a mesh row. Besides the points it knows whether it is open, whether it is one
// half of a shape mirrored about the centre plane y = 0, and which axis plane it lies in.
// Queries keep no state: a search that finds a point or a segment returns its index.
// Lengths are centimetres. No operation checks an index: callers keep 0 <= i < count().
// render/Polygone3dDrawing.h projects, hit-tests and draws it.
#pragma once

#include "geometry/Point3d.h"
#include "geometry/Polygone.h"

#include <span>
#include <vector>

namespace marelune {

// Whether a list stands for itself or for one half of a shape mirrored about y = 0.
enum class Mirror { None, AboutY };

// The plane a list lies in: any (General), or one of the three planes of the axes.
enum class PlaneCode { General, XY, XZ, YZ };

enum class Axis { X, Y, Z };

// A point on a list and the segment it lies on, from point `segment` to point `segment` + 1.
struct PointOnSegment {
    Point3d point;
    int segment = 0;
};

class Polygone3d {
public:
    Polygone3d() : Polygone3d(0, true, Mirror::None) {}
    Polygone3d(int n, bool open, Mirror symetrique);
    Polygone3d(const Polygone3d& other);
    Polygone3d& operator=(const Polygone3d& other);
    virtual ~Polygone3d() = default;

    // The shape flags: an open polyline, or closed (last joins first) when not open and not
    // mirrored; one half of a shape mirrored about y = 0; the axis plane the list lies in.
    bool open() const { return open_; }
    Mirror symetrique() const { return symetrique_; }
    PlaneCode plan() const { return plan_; }
    void setOpen(bool open) { open_ = open; }
    void setPlan(PlaneCode plan) { plan_ = plan; }

    // Points 0 <= i < count() are in use. The storage behind them holds capacity() >= count()
    // points and at least 2, so that the first two points of any list can be read.
    int count() const { return count_; }
    int capacity() const { return int(pts_.size()); }
    Point3d& operator[](int i) { return pts_[std::size_t(i)]; }
    const Point3d& operator[](int i) const { return pts_[std::size_t(i)]; }
    const Point3d& last() const { return pts_[std::size_t(count_ - 1)]; }
    // n >= 0 points in use. The storage grows when it must and never shrinks, so that a list
    // refilled on every drag step keeps its memory; points past the old count keep what the
    // storage held.
    void resize(int n);

    // --- storage and editing ---
    void assign(const Polygone3d& other);
    void store(int i, const Point3d& p);
    void set(int i, const Point3d& p);
    void move(int i, const Point3d& d);
    virtual void setSymetrique(Mirror s);
    void insertAt(int i, const Point3d& p);
    void removeAt(int i);
    void append(const Point3d& p);  // count + 1, growing the storage when full

    // --- whole-list transforms (in place) ---
    void translate(const Point3d& v);
    void untranslate(const Point3d& v);  // subtracts v
    void scaleBy(const Point3d& s);      // componentwise; (1, -1, 1) mirrors about y = 0
    void rotateXZ(const Point3d& centre, double angle);
    void rotateYZ(const Point3d& centre, double angle);
    void rotateAboutZ(double angle);
    void rotateAboutY(double angle);
    void rescaleX(double a, double b);

    // --- lengths, nearest points, extents ---
    double lengthBetween(int i, int j) const;
    double length() const;
    int nearestPoint(const Point3d& p, double* distance2 = nullptr) const;
    int indexOf(const Point3d& p) const;  // -1 when no point lies within 0.0001
    // The first of this list's own points (a mirrored half's image not included) that reaches the
    // smallest (largest) coordinate along `axis`; -1 when the list is empty.
    int indexOfMin(Axis axis) const;
    int indexOfMax(Axis axis) const;
    // The extents, 0 for an empty list; a mirrored half reaches -maxY() as well.
    double minX() const;
    double maxX() const;
    double minY() const;
    double maxY() const;
    double minZ() const;
    double maxZ() const;

    // --- values where the polyline crosses a coordinate; each returns the number found ---
    int yAtX(double x, std::span<double> out) const;
    int zAtX(double x, std::span<double> out) const;
    int yAtZ(double z, std::span<double> out) const;
    int zAtY(double y, std::span<double> out) const;
    int yzAtX(double x, std::span<double> outY, std::span<double> outZ) const;
    int xzAtY(double y, std::span<double> outX, std::span<double> outZ) const;

    // --- lengths and points along the polyline ---
    double lengthBetweenX(double a, double b) const;  // cm along the polyline between two stations
    // The point d cm from point i, forward (d > 0) or backward (d < 0); always 1. Past the last
    // point a forward walk goes on along the mirror image of a mirrored half (then round the
    // whole shape again), along the closing segment of any other list; a backward walk goes on
    // from the first point to the last. A walk longer than the figure goes round it again.
    int pointAtDistance(int i, double d, Point3d& out) const;
    // The point d >= 0 cm forward from point i, the last point when the list is shorter, and the
    // segment it lies on (segment i for d <= 0, the last segment for the last point).
    PointOnSegment pointAlong(int i, double d) const;
    // Among segments max(i - r, 0) <= j < min(count - 1, i + r), the one whose line passes
    // nearest p; the distance (cm) when asked for.
    int nearestSegment(int i, int r, const Point3d& p, double* distance = nullptr) const;
    // The first highest (lowest) point with a <= y <= b; -1 when none.
    int indexOfMaxZForY(double a, double b) const;
    int indexOfMinZForY(double a, double b) const;

    // --- derived lists ---
    // The parallel curve d cm away on the side of the point `side`. A plane curve is offset and
    // joined in its own plane; a closed list all the way round.
    Polygone3d offsetCurve(double d, const Point3d& side) const;
    // Called on the hull's samples with the thickness profile (x: fraction 0..1 of the hull's
    // length, z: thickness in cm): the deck point above each thickness point, laid off square
    // to the hull.
    Polygone3d deckLine(const Polygone3d& thickness) const;
    // Called on the hull's samples with the outline as it is drawn developed (x: cm along the
    // hull): the outline projected, each point at the x its distance along the hull reaches, z 0.
    Polygone3d projectedOutline(const Polygone3d& developed) const;
    // A section at station x (cm) between two sample lists, scaled to width x height (cm); the
    // weights are BlendWeights'.
    static Polygone3d blendPolylines(double x, const Polygone3d& lower, const Polygone3d& upper, double width,
                                     double height);
    // Replaces the points start <= i < end by m points picked evenly from that range.
    void resampleRange(int m, int start, int end);
    Polygone3d decimate(int m) const;  // min(m, count) points picked evenly, the last kept
    Polygone3d uniquePoints() const;   // without points repeated later in the list
    // The two coordinates of p in this list's plane: (x, y), (x, z) or (y, z) for plan() XY, XZ
    // or YZ (and (y, z) for a general list).
    Point2d inPlane(const Point3d& p) const;
    Polygone toXY() const;
    Polygone toXZ() const;
    Polygone toYZ() const;
    static Polygone3d fromPolygone(const Polygone& list);

    // --- measures ---
    double sectionArea() const;  // cm^2, in the YZ plane
    // 1/cm, one value per point, measured in the list's plane (in space for a general list);
    // all zero for fewer than 3 points.
    std::vector<double> curvature() const;
    // m stations (cm) from minX to maxX, dense where the list bends; evenly spread when it
    // bends the same everywhere.
    std::vector<double> curvatureStations(int m) const;

    // --- inside tests ---
    bool encloses(const Point3d& p) const;  // inside the closed list by the summed angles

private:
    bool open_ = true;
    Mirror symetrique_ = Mirror::None;  // changed through setSymetrique, which a mesh extends
    PlaneCode plan_ = PlaneCode::General;
    int count_ = 0;
    std::vector<Point3d> pts_;
};

}  // namespace marelune
