// The program-wide measurement system: its labels, its start-up value and its setting.
#include <map>
#include <string>

#include "UnitsTest.h"
#include "platform/Settings.h"
#include "units/Mesure.h"

namespace marelune::test {
namespace {

using S = SystemeMesure;

// Settings kept in a map in memory, so each case starts from a chosen stored state without
// touching real storage.
class MapSettings : public Settings {
public:
    int readInt(const std::string& key, int fallback) const override
    {
        const auto it = values.find(key);
        // An absent key yields the caller's fallback, which is how the first start is modelled.
        return it == values.end() ? fallback : it->second;
    }
    void writeInt(const std::string& key, int value) override { values[key] = value; }

    std::map<std::string, int> values;
};

class SystemeMesureTest : public UnitsTest {};

TEST_F(SystemeMesureTest, LabelsEachSystem)
{
    EXPECT_EQ(unitLabel(S::Cm), "cm");
    EXPECT_EQ(unitLabel(S::Mm), "mm");
    EXPECT_EQ(unitLabel(S::PiedsPouces), "Ft");
    // A code outside the three named systems gets an empty label rather than an error.
    EXPECT_EQ(unitLabel(S{4}), "");
}

TEST_F(SystemeMesureTest, CentimetresUntilTheSettingsAreRead)
{
    EXPECT_EQ(systemeCourant(), S::Cm);
    EXPECT_EQ(Mesure(150).format(0), "150");
}

TEST_F(SystemeMesureTest, StartUpTakesTheStoredSystemOrFeetAndInches)
{
    struct Case {
        bool stored;
        int code;
        S expected;
    };
    // Codes 1, 2 and 4 are taken as stored; a missing key and codes 0, 9 and -1 all give feet and
    // inches.
    const Case cases[] = {
        {false, 0, S::PiedsPouces},  // first start
        {true, 1, S::Cm},
        {true, 2, S::Mm},
        {true, 4, S{4}},
        {true, 0, S::PiedsPouces},  // damaged setting: unknown codes would make every length fail
        {true, 9, S::PiedsPouces},
        {true, -1, S::PiedsPouces},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", code " << c.code);
        MapSettings settings;
        if (c.stored)
            settings.values["Systeme"] = c.code;
        // Reset to centimetres so that a feet-and-inches result can only come from the read, not
        // from the previous case.
        setSystemeCourant(S::Cm);
        EXPECT_EQ(readSystemeCourant(settings), c.expected);
        // The value read also becomes the current system, not just a return value.
        EXPECT_EQ(systemeCourant(), c.expected);
    }
}

TEST_F(SystemeMesureTest, ChosenSystemIsStoredAndRulesEveryConversion)
{
    MapSettings settings;
    chooseSystemeCourant(S::Mm, settings);
    // Systems are stored by code: millimetres as 2, feet and inches as 3.
    EXPECT_EQ(settings.values.at("Systeme"), 2);
    EXPECT_EQ(unitLabel(systemeCourant()), "mm");
    // 215.5 cm is 2155 mm; Mesure follows the current system without being passed it, and the
    // millimetre text shows no decimal even with one asked for.
    EXPECT_EQ(Mesure(215.5).format(1), "2155");
    EXPECT_DOUBLE_EQ(Mesure::parse("2155").cm(), 215.5);
    EXPECT_DOUBLE_EQ(Mesure(12.46).roundToUnit(), 12);

    chooseSystemeCourant(S::PiedsPouces, settings);
    EXPECT_EQ(settings.values.at("Systeme"), 3);
    // 55.88 / 2.54 = 22 inches, shown with one decimal and no feet part.
    EXPECT_EQ(Mesure(55.88).format(1, StyleMesure::PoucesSeuls), "22.0\"");
    EXPECT_EQ(readSystemeCourant(settings), S::PiedsPouces);  // remembered for the next start
}

}  // namespace
}  // namespace marelune::test
