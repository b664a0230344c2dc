// The control-point curve: adaptive sampling, the tangent rules of a dragged handle, moving,
// inserting and removing points, stretching the control data along x, copies and transforms.
#include "geometry/CourbeBezier.h"

#include "CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune {
namespace {

using test::expectNear;
using test::straightCurve;

TEST(Sampling, CountsAndEnds)
{
    CourbeBezier bent(2, 1);
    // Both handles stand up square to the chord: the cosine bracket is 3, 10 |c| / L is 10.
    bent.setPoint(0, {0, 0, 0}, {0, 0, -1}, {0, 0, 1}, TangentType::Angular);
    bent.setPoint(1, {4, 0, 0}, {4, 0, 1}, {4, 0, -1}, TangentType::Angular);

    const Point3d same{1, 1, 1};
    struct Case {
        const char* name;
        CourbeBezier curve;
        int samples;
        Point3d last;
    };
    // Each expected count is the samples of each segment plus one closing sample. Take the first
    // case: segments of length 1 and 2 give 4 + 6 + 1 = 11. A closed curve of sides 10, about 14.1
    // and 10 gives 4 + 5 + 4 + 1 and ends back on its first point.
    const Case cases[] = {
        {"straight short segment gets the minimum 4, the long one 6",
         straightCurve({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}), 4 + 6 + 1, {3, 0, 0}},
        {"precision multiplies before truncation",
         straightCurve({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, true, Mirror::None, PlaneCode::General, 2), 6 + 13 + 1, {3, 0, 0}},
        {"two points, 4 samples on the segment", straightCurve({{0, 0, 0}, {8, 0, 0}}, true, Mirror::None, PlaneCode::General, 0.4), 5,
         {8, 0, 0}},
        {"closed: three segments, ending on the first point",
         straightCurve({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, false), 4 + 5 + 4 + 1, {0, 0, 0}},
        {"mirrored: sampled open", straightCurve({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, false, Mirror::AboutY), 4 + 5 + 1,
         {0, 10, 0}},
        {"all points together: one sample a segment plus the end", straightCurve({same, same, same}), 3, same},
        {"two points together: one sample", straightCurve({same, same}), 1, same},
        {"handles turning away from the chord get more", bent, 13 + 1, {4, 0, 0}},
        {"a single point", CourbeBezier(), 1, {}},
    };
    for (const Case& c : cases) {
        // The cases are const, so each curve is copied before resample() changes it.
        CourbeBezier curve = c.curve;
        curve.resample();
        EXPECT_EQ(curve.samples().count(), c.samples) << c.name;
        EXPECT_EQ(curve.samples().last(), c.last) << c.name;
        // Every sampling, even of a single point, starts exactly on the first control point.
        EXPECT_EQ(curve.samples()[0], curve.points()[0]) << c.name;
    }
}

TEST(Sampling, SamplesFollowTheSegments)
{
    const CourbeBezier line = straightCurve({{0, 0, 0}, {8, 0, 0}}, true, Mirror::None, PlaneCode::General, 0.4);
    expectNear(line.samples()[2], {4, 0, 0});  // t = 0.5 on a chord run at uniform speed
    const CourbeBezier twoSegments = straightCurve({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(twoSegments.samples()[4], twoSegments.points()[1]);  // a segment's first sample is its start point

    CourbeBezier fine = straightCurve({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, true, Mirror::None, PlaneCode::General, 20);
    const int grown = fine.samples().capacity();
    fine.setPrecision(1);
    // 11 is the 4 + 6 + 1 of the first Sampling case, so setPrecision resamples at once.
    EXPECT_EQ(fine.samples().count(), 11);
    EXPECT_EQ(fine.samples().capacity(), grown);  // the storage is reused, never shrunk
}

// A curve of three points along x with handle 2 of the middle point at (13, 0, 0).
CourbeBezier threePoints(TangentType middle, Mirror symetrique, TangentType ends = TangentType::Continuous)
{
    CourbeBezier curve(3, 1);
    // Only an unmirrored curve is made open, so a mirrored half is a closed shape sampled as an
    // open one.
    curve.setShape(symetrique == Mirror::None, symetrique, PlaneCode::General);
    {
        // The Batch holds back resampling while the three points are set; the curve is sampled
        // once, when the scope ends.
        const CourbeBezier::Batch batch(curve);
        curve.setPoint(0, {{0, 0, 0}, {-3, 0, 0}, {3, 0, 0}, ends});
        curve.setPoint(1, {{10, 0, 0}, {7, 0, 0}, {13, 0, 0}, middle});
        curve.setPoint(2, {{20, 0, 0}, {17, 0, 0}, {23, 0, 0}, ends});
    }
    return curve;
}

TEST(TangentRules, TheOtherHandleFollowsTheType)
{
    // r is a 3 cm handle split evenly over two axes at 45 degrees. Dragging handle 1 to (8, 0, 2)
    // points it up-left, so a continuous handle 2 keeps its length 3 and points down-right to (10
    // + r, 0, -r).
    const double r = 3 / std::sqrt(2.0);
    struct Case {
        const char* name;
        CourbeBezier curve;
        int point;
        bool first;  // setTangent1 (else setTangent2)
        Point3d handle;
        Point3d other;
    };
    // The last case shows how the other handle is placed. Handle 1 of the end point goes to (18,
    // 2, 0), 2√8 away along (-2, 2, 0). The 3 cm handle 2 then points the opposite way: 20 +
    // 3·2/√8 in x and -3·2/√8 in y. When a handle is dropped on its point there is no direction,
    // and the other handle lands 3 cm along +x.
    const Case cases[] = {
        {"continuous keeps the other length, opposite", threePoints(TangentType::Continuous, Mirror::None), 1, true,
         {8, 0, 2}, {10 + r, 0, -r}},
        {"symmetric mirrors through the point", threePoints(TangentType::Symmetric, Mirror::None), 1, true, {8, 0, 2},
         {12, 0, -2}},
        {"angular leaves the other alone", threePoints(TangentType::Angular, Mirror::None), 1, true, {8, 0, 2},
         {13, 0, 0}},
        {"a handle on the point gives +x", threePoints(TangentType::Continuous, Mirror::None), 1, false, {10, 0, 0},
         {13, 0, 0}},
        {"handle 2 sets handle 1 too", threePoints(TangentType::Symmetric, Mirror::None), 1, false, {10, 4, 0},
         {10, -4, 0}},
        {"end of a mirrored half: mirror image", threePoints(TangentType::Angular, Mirror::AboutY), 2, true, {18, 2, 1},
         {18, -2, 1}},
        {"first point of a mirrored half, symmetric", threePoints(TangentType::Angular, Mirror::AboutY,
                                                                   TangentType::Symmetric),
         0, false, {2, 1, 1}, {2, -1, 1}},
        {"angular end of a mirrored half keeps its handle",
         threePoints(TangentType::Continuous, Mirror::AboutY, TangentType::Angular), 2, true, {18, 2, 1}, {23, 0, 0}},
        {"end of an open curve follows the ordinary rule", threePoints(TangentType::Angular, Mirror::None), 2, true,
         {18, 2, 0}, {20 + 3 * 2 / std::sqrt(8.0), -3 * 2 / std::sqrt(8.0), 0}},
    };
    for (const Case& c : cases) {
        CourbeBezier curve = c.curve;
        if (c.first)
            curve.setTangent1(c.point, c.handle);
        else
            curve.setTangent2(c.point, c.handle);
        // The trace names the case in any failure of the two checks below.
        SCOPED_TRACE(c.name);
        expectNear(c.first ? curve.tangent1()[c.point] : curve.tangent2()[c.point], c.handle);
        expectNear(c.first ? curve.tangent2()[c.point] : curve.tangent1()[c.point], c.other, 1e-12);
    }
}

TEST(Editing, MovingPointsCarriesTheirHandles)
{
    CourbeBezier slice = straightCurve({{50, 0, 4}, {50, 3, 2}, {50, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ);
    const Point3d handle = slice.tangent2()[0];
    // The y of the move is dropped, keeping this end on the centre plane: (50, 0, 4) + (1, 0, 3) =
    // (51, 0, 7). The handle moves by the same filtered offset.
    slice.move(0, {1, 2, 3});  // an end of a mirrored half stays on the centre plane
    EXPECT_EQ(slice.points()[0], (Point3d{51, 0, 7}));
    EXPECT_EQ(slice.tangent2()[0], handle + Point3d({1, 0, 3}));
    // Outside a batch a move resamples at once, so the first sample follows the moved point.
    EXPECT_EQ(slice.samples()[0], slice.points()[0]);

    slice.move(1, {0, 1, 1});  // an inner point moves freely
    EXPECT_EQ(slice.points()[1], (Point3d{50, 4, 3}));
    slice.moveTo(1, {50, 2, 2});
    EXPECT_EQ(slice.points()[1], (Point3d{50, 2, 2}));

    // The curve is kept as it was before the batch, for the assignment test at the end.
    const CourbeBezier outside = slice;
    const std::vector<Point3d> samples = test::pointsOf(slice.samples());
    {
        const CourbeBezier::Batch batch(slice);
        slice.move(1, {0, 5, 0});
        {
            const CourbeBezier::Batch inner(slice);
            slice.setTangent2(1, {50, 8, 3});
        }
        EXPECT_EQ(test::pointsOf(slice.samples()), samples) << "stored, not resampled, until the outer batch ends";
        // Control points change during the batch even though samples do not: 2 + 5 = 7.
        EXPECT_EQ(slice.points()[1], (Point3d{50, 7, 2}));

        CourbeBezier copy = slice;
        copy.move(1, {0, 1, 0});
        EXPECT_NE(test::pointsOf(copy.samples()), samples) << "a copy is outside the batch";
    }
    // Closing the outer batch resamples, and the result matches a fresh resample of the same
    // points.
    EXPECT_NE(test::pointsOf(slice.samples()), samples);
    CourbeBezier fresh = slice;
    fresh.resample();
    EXPECT_EQ(test::pointsOf(slice.samples()), test::pointsOf(fresh.samples())) << "resampled once the batch ended";

    slice = outside;  // assigned while no batch is open: edits resample again
    slice.move(1, {0, 1, 0});
    EXPECT_NE(test::pointsOf(slice.samples()), test::pointsOf(outside.samples()));
}

TEST(Editing, InsertingPoints)
{
    const CourbeBezier hull = straightCurve({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, true, Mirror::None, PlaneCode::XZ, 1,
                                            TangentType::Continuous);
    {
        CourbeBezier curve = hull;
        // A point before the first one goes in at index 0, with the type given, and the curve now
        // starts on it.
        EXPECT_EQ(curve.insertPoint({-1, 0, 0.5}, TangentType::Angular), 0);  // before the first point
        EXPECT_EQ(curve.pointCount(), 4);
        EXPECT_EQ(curve.tangentType(0), TangentType::Angular);
        EXPECT_EQ(curve.samples()[0], (Point3d{-1, 0, 0.5}));
    }
    {
        // 1 cm before the next point: v doubles from 1 to 4 cm, the handle sits 0.8 cm on.
        CourbeBezier curve = hull;
        EXPECT_EQ(curve.insertPoint({9, 0, 0}, TangentType::Continuous), 1);
        EXPECT_EQ(curve.points()[1], (Point3d{9, 0, 0}));
        expectNear(curve.tangent2()[1], {9.8, 0, 0});
        expectNear(curve.tangent1()[1], {8.2, 0, 0});  // continuous: same length, opposite
        // indexOf returns a non-negative index only when the point is among the samples.
        EXPECT_GE(curve.samples().indexOf({9, 0, 0}), 0);  // the curve passes through it
        // removePoint returns the index it removed, bringing the curve back to three points.
        EXPECT_EQ(curve.removePoint(1), 1);
        EXPECT_EQ(curve.pointCount(), 3);
    }
    {
        // On top of the next point: no direction, a fixed handle 0.8 cm along the plane's first axis.
        CourbeBezier curve = hull;
        EXPECT_EQ(curve.insertPoint({10, 0, 0}, TangentType::Angular), 1);
        expectNear(curve.tangent2()[1], {10.8, 0, 0});
        CourbeBezier slice = straightCurve({{5, 0, 4}, {5, 3, 2}, {5, 0, 0}}, false, Mirror::AboutY, PlaneCode::YZ);
        // insertPoint returns the index it chose; here the plane is YZ, so the fixed handle goes
        // 0.8 along y.
        const int k = slice.insertPoint({5, 3, 2}, TangentType::Angular);
        expectNear(slice.tangent2()[k], {5, 3.8, 2});
    }
    {
        // Near the closing segment of a closed curve: the point goes after the last one.
        CourbeBezier square = straightCurve({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false, Mirror::None,
                                            PlaneCode::XY);
        // (0, 5, 0) lies on the closing segment from (0, 10, 0) back to (0, 0, 0), so it is
        // appended at index 4. The old fourth point stays at index 3.
        EXPECT_EQ(square.insertPoint({0, 5, 0}, TangentType::Angular), 4);
        EXPECT_EQ(square.points()[3], (Point3d{0, 10, 0}));
        EXPECT_GE(square.samples().indexOf({0, 5, 0}), 0);
    }
}

TEST(Editing, RemovingPoints)
{
    CourbeBezier two = straightCurve({{0, 0, 0}, {10, 0, 0}});
    // A refused removal returns -1 and leaves both points.
    EXPECT_EQ(two.removePoint(0), -1);  // a curve keeps its two ends
    EXPECT_EQ(two.pointCount(), 2);

    CourbeBezier three = straightCurve({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    EXPECT_EQ(three.removePoint(2), 2);
    EXPECT_EQ(three.pointCount(), 2);
    // Removing the last point makes the old middle point the end of the sampling.
    EXPECT_EQ(three.samples().last(), (Point3d{10, 0, 0}));
}

TEST(Editing, RescaleControlX)
{
    using From = CourbeBezier::RescaleFrom;
    struct Case {
        const char* name;
        double a, b;
        From mode;
        std::vector<double> xs;  // x of the control points before
        std::vector<double> expected;
    };
    // Worked mappings for the cases. ZeroToA takes [0, 10] onto [10, 30], so x = 4 becomes 10 +
    // 4·2 = 18. A slice whose x values are all 5 has no range, so it is only shifted so that its
    // first x lands on a = 0.
    const Case cases[] = {
        {"sampled range onto [a, b]", 0, 230, From::SampledRange, {0, 0.25, 1}, {0, 57.5, 230}},
        {"first..last control x onto [a, b]", 0, 1, From::ControlRange, {20, 110, 200}, {0, 0.5, 1}},
        {"[0, a] onto [a, b]", 10, 30, From::ZeroToA, {0, 4, 10}, {10, 18, 30}},
        {"control range of a slice: no range, moved only", 0, 1, From::ControlRange, {5, 5, 5}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CourbeBezier curve = straightCurve({{c.xs[0], 0, 0}, {c.xs[1], 1, 0}, {c.xs[2], 0, 1}});
        // The handle offset is measured before rescaling, to check below that handles stretch with
        // the points instead of moving rigidly.
        const double handleOffset = curve.tangent2()[1].x - curve.points()[1].x;
        curve.rescaleControlX(c.a, c.b, c.mode);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(curve.points()[i].x, c.expected[std::size_t(i)], 1e-12) << c.name << ", point " << i;
        // The expected stretch factor for each mode: 230 for the sampled range and 2 for [0, 10]
        // onto [10, 30]. A control range of zero width keeps factor 1.
        const double k = c.mode == From::SampledRange   ? (c.b - c.a) / (c.xs[2] - c.xs[0])
                         : c.mode == From::ControlRange ? (c.xs[2] == c.xs[0] ? 1 : (c.b - c.a) / (c.xs[2] - c.xs[0]))
                                                        : (c.b - c.a) / c.a;
        EXPECT_NEAR(curve.tangent2()[1].x - curve.points()[1].x, handleOffset * k, 1e-12) << c.name;
        // Rescaling also resamples, so the first sample follows the moved first point.
        EXPECT_EQ(curve.samples()[0], curve.points()[0]) << c.name;
    }
}

TEST(Copies, AssignAndTransforms)
{
    CourbeBezier small = straightCurve({{0, 0, 0}, {10, 0, 0}});
    CourbeBezier big = straightCurve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}}, false, Mirror::AboutY,
                                     PlaneCode::XY, 3, TangentType::Symmetric);
    // Assigning a larger curve into a smaller one copies the points, samples, mirror setting and
    // precision.
    small = big;
    EXPECT_EQ(small.pointCount(), 5);
    EXPECT_EQ(small.controlPoint(4), big.controlPoint(4));
    EXPECT_EQ(test::pointsOf(small.samples()), test::pointsOf(big.samples()));
    EXPECT_EQ(small.symetrique(), Mirror::AboutY);
    EXPECT_EQ(small.precision(), 3);

    CourbeBezier copy(big);
    copy.moveTo(0, {9, 0, 9});
    EXPECT_EQ(big.points()[0], (Point3d{0, 0, 0}));  // deep

    const int samples = copy.samples().count();
    const Point3d firstSample = copy.samples()[1];
    // Translating shifts the existing samples by the same offset and keeps their count.
    copy.translate({1, 2, 3});
    EXPECT_EQ(copy.samples().count(), samples);
    EXPECT_EQ(copy.samples()[1], firstSample + Point3d({1, 2, 3}));
    EXPECT_EQ(copy.tangent1()[2], big.tangent1()[2] + Point3d({1, 2, 3}));
    copy.untranslate({1, 2, 3});
    // After undoing the translation, scaling by -1 in y flips point 1 from (1, 1, 0) to (1, -1, 0)
    // and negates its handles' y as well.
    copy.scaleBy({1, -1, 1});
    EXPECT_EQ(copy.points()[1], (Point3d{1, -1, 0}));
    EXPECT_DOUBLE_EQ(copy.tangent2()[1].y, -big.tangent2()[1].y);
}

}  // namespace
}  // namespace marelune
