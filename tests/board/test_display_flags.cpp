// A view's display flags and the board's change masks: two types that do not mix, the one named
// conversion from what a view shows to what an edit there changed, and the flags' extras kept
// apart from their components.
#include "board/ChangeMask.h"
#include "board/DisplayFlags.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace marelune {
namespace {

// Display flags once were bare ints, and the fittings bit equalled the change mask's: a view's
// flags could reach `changed` unnoticed. Neither converts to the other nor to or from a number;
// a single component may stand for either.
static_assert(!std::is_convertible_v<DisplayFlags, ChangeMask>);
static_assert(!std::is_constructible_v<ChangeMask, DisplayFlags>);
static_assert(!std::is_convertible_v<int, DisplayFlags>);
static_assert(!std::is_convertible_v<DisplayFlags, int>);
static_assert(!std::is_convertible_v<int, ChangeMask>);
static_assert(!std::is_convertible_v<ChangeMask, int>);

TEST(ChangeMask, AnEditTellsTheViewsComponentsAndTheFittingsWhenShown)
{
    struct Case {
        const char* what;
        DisplayFlags shown;
        ChangeMask expected;
    };
    const Case cases[] = {
        {"outline alone", DisplayFlags(Composant::Outline), Composant::Outline},
        {"grid, guides and decoration change nothing",
         DisplayFlags(Composant::Hull).with(Shown::Grid).with(Shown::Guides).with(Shown::Decoration), Composant::Hull},
        {"fittings shown", DisplayFlags(Composant::Outline).with(Shown::Fittings).with(Shown::Grid),
         ChangeMask(Composant::Outline) | ChangeMask::fittings()},
        {"a fitting nudged", DisplayFlags().with(Shown::Fittings), ChangeMask::fittings()},
        {"nothing shown", DisplayFlags(), ChangeMask()},
        {"a plan sheet", DisplayFlags::all(), ChangeMask::everything()},
        {"all components", DisplayFlags::allComponents(), ChangeMask::allComponents()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChangeMask::ofEditIn(c.shown), c.expected);
    }
}

TEST(DisplayFlags, ChangingComponentOrExtraLeavesTheOtherAlone)
{
    const DisplayFlags outline = DisplayFlags(Composant::Outline).with(Shown::Grid).with(Shown::Guides);
    const DisplayFlags slices = outline.showingOnly(Composant::Slices);
    EXPECT_EQ(slices.components(), int(Composant::Slices));
    EXPECT_TRUE(slices.shows(Shown::Grid));
    EXPECT_TRUE(slices.shows(Shown::Guides));
    EXPECT_FALSE(slices.shows(Composant::Outline));

    const DisplayFlags noGrid = outline.toggled(Shown::Grid);
    EXPECT_FALSE(noGrid.shows(Shown::Grid));
    EXPECT_EQ(noGrid.toggled(Shown::Grid), outline);
    EXPECT_EQ(outline.without(Shown::Guides), DisplayFlags(Composant::Outline).with(Shown::Grid));
    EXPECT_EQ(noGrid.components(), int(Composant::Outline));
}

TEST(DisplayFlags, GuidesShowWhereTheyShareAComponentWithTheView)
{
    const DisplayFlags madeOnOutlineAndHull = DisplayFlags::ofComponents(Composant::Outline | Composant::Hull).with(Shown::Guides);
    EXPECT_TRUE(madeOnOutlineAndHull.sharesComponentWith(DisplayFlags(Composant::Hull)));
    EXPECT_FALSE(madeOnOutlineAndHull.sharesComponentWith(DisplayFlags(Composant::Slices).with(Shown::Guides)));
    EXPECT_FALSE(DisplayFlags().with(Shown::Guides).sharesComponentWith(DisplayFlags::all()));
}

}  // namespace
}  // namespace marelune
