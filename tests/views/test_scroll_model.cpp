// The scroll bars' arithmetic without the bars: when a bar shows, how much it covers, where the
// window stands, and how far each step moves it without passing either end.
#include "views/ScrollModel.h"

#include <gtest/gtest.h>

namespace marelune {
namespace {

using Axis = ScrollModel::Axis;
using Step = ScrollModel::Step;

TEST(ScrollModel, APictureShowsABarOnlyWhenItSticksOutOfTheWindow)
{
    struct Case {
        const char* what;
        ScrollModel::Span drawn;
        ScrollModel::Span reach;
        int content;
        int position;
    };
    const int window = 1000;
    const Case cases[] = {
        {"inside the window", {100, 900}, {76, 924}, 0, 0},
        {"filling it exactly", {0, 1000}, {-30, 1030}, 0, 0},
        {"past the far edge", {100, 1300}, {64, 1336}, 1336, 0},
        {"past the near edge", {-400, 600}, {-430, 630}, 1430, 430},
        {"past both edges (zoomed in about a point)", {-700, 1500}, {-766, 1566}, 2332, 766},
        // A small picture placed partly off the window (a curvature line under a fitted board)
        // must still be reachable.
        {"small, partly off", {950, 1010}, {948, 1012}, 1012, 0},
    };
    for (const Case& c : cases) {
        ScrollModel model;
        model.followPicture(Axis::Horizontal, c.drawn, c.reach, window);
        const ScrollModel::Bar& bar = model.bar(Axis::Horizontal);
        EXPECT_EQ(bar.shown(), c.content > 0) << c.what;
        EXPECT_EQ(bar.content, c.content) << c.what;
        EXPECT_EQ(bar.position, c.position) << c.what;
        EXPECT_EQ(bar.page, bar.shown() ? window : 0) << c.what;
        EXPECT_FALSE(model.bar(Axis::Vertical).shown()) << "the other bar is left alone: " << c.what;
    }
}

TEST(ScrollModel, StepsMoveAShareOfTheContentAndStopAtTheEnds)
{
    struct Case {
        const char* what;
        int position;
        Step step;
        int moved;
    };
    // 2000 long, a window of 500: positions 0..1500, line 100, page 660.
    const Case cases[] = {
        {"line forward", 0, Step::LineForward, 100},
        {"line back", 700, Step::LineBack, -100},
        {"page forward", 0, Step::PageForward, 660},
        {"page back", 700, Step::PageBack, -660},
        {"page forward near the end", 1200, Step::PageForward, 300},
        {"page back near the start", 50, Step::PageBack, -50},
        {"line forward at the end", 1500, Step::LineForward, 0},
        {"line back at the start", 0, Step::LineBack, 0},
    };
    for (const Case& c : cases) {
        ScrollModel model;
        model.set(Axis::Vertical, 2000, 500, c.position);
        EXPECT_EQ(model.scroll(Axis::Vertical, c.step), c.moved) << c.what;
        EXPECT_EQ(model.bar(Axis::Vertical).position, c.position + c.moved) << c.what;
    }
}

TEST(ScrollModel, APositionIsKeptWithinWhatRemainsAfterTheContentChanges)
{
    ScrollModel model;
    model.set(Axis::Horizontal, 3000, 1000, 1800);
    EXPECT_EQ(model.bar(Axis::Horizontal).position, 1800);
    model.set(Axis::Horizontal, 2000, 1000, model.bar(Axis::Horizontal).position);
    EXPECT_EQ(model.bar(Axis::Horizontal).position, 1000) << "the content shrank under the window";
    model.set(Axis::Horizontal, 800, 1000, 500);
    EXPECT_EQ(model.bar(Axis::Horizontal).position, 0) << "content shorter than the window";
    EXPECT_EQ(model.bar(Axis::Horizontal).last(), 0);
    model.set(Axis::Horizontal, 2000, 1000, -20);
    EXPECT_EQ(model.bar(Axis::Horizontal).position, 0);
}

TEST(ScrollModel, APageOfItsOwnKeepsItsPlaceUntilItFitsTheWindow)
{
    ScrollModel model;
    // An upright A4 sheet under a window 1500 by 1200 logical units.
    model.followPage(Axis::Horizontal, 2100, 1500);
    model.followPage(Axis::Vertical, 2970, 1200);
    model.scroll(Axis::Vertical, Step::PageForward);
    model.scroll(Axis::Horizontal, Step::LineForward);
    EXPECT_EQ(model.bar(Axis::Vertical).position, 980);
    EXPECT_EQ(model.bar(Axis::Horizontal).position, 105);

    // The window grows taller: the sheet stays where it was, as far as it can.
    model.followPage(Axis::Vertical, 2970, 2400);
    EXPECT_EQ(model.bar(Axis::Vertical).position, 570);
    // And taller than the sheet: no bar.
    model.followPage(Axis::Vertical, 2970, 3000);
    EXPECT_FALSE(model.bar(Axis::Vertical).shown());
    EXPECT_EQ(model.bar(Axis::Vertical).position, 0);

    model.home();
    EXPECT_EQ(model.bar(Axis::Horizontal).position, 0);
}

TEST(ScrollModel, AReleasedThumbMovesTheWindowByTheDifference)
{
    ScrollModel model;
    model.set(Axis::Horizontal, 4000, 1000, 500);
    EXPECT_EQ(model.scrollTo(Axis::Horizontal, 1700), 1200);
    EXPECT_EQ(model.scrollTo(Axis::Horizontal, 1700), 0) << "the view's own setting of the value";
    EXPECT_EQ(model.scrollTo(Axis::Horizontal, 0), -1700);
}

}  // namespace
}  // namespace marelune
