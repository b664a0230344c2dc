// Checking points coordinate by coordinate, for the tests of every layer that computes where
// something on the board lies: each coordinate within a tolerance (cm, or whatever unit the
// points are in), and failure messages that print the points readably.
#pragma once

#include "geometry/Point2d.h"
#include "geometry/Point3d.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace marelune {

// Readable failure messages for points.
inline void PrintTo(const Point3d& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ", " << p.z << ")"; }
inline void PrintTo(const Point2d& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

}  // namespace marelune

namespace marelune::test {

// `what` names the case in a failure message.
inline void expectNear(const Point3d& actual, const Point3d& expected, std::string_view what, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

inline void expectNear(const Point3d& actual, const Point3d& expected, double tolerance = 1e-9)
{
    expectNear(actual, expected, {}, tolerance);
}

inline void expectNear(const Point2d& actual, const Point2d& expected, std::string_view what, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

}  // namespace marelune::test
