// One length of the board as the shaper sees it: held in centimetres, shown and typed in
// centimetres, millimetres or feet and inches. Every length that reaches the screen, a dialog
// field or a printed plan passes through here, so all of them follow the chosen system and all
// of them write numbers the same way: with a decimal point, whatever the desktop's language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "units/SystemeMesure.h"

namespace marelune {

struct Point3d;

// How a length is written in feet and inches. Lengths across the board (widths, Y coordinates)
// read better in inches alone: a 22" wide board, not 1'10". The other systems ignore the style.
enum class StyleMesure : int { Normal = 0, PoucesSeuls = 4 };

class Mesure {
public:
    // cm: the length in centimetres, any sign.
    explicit Mesure(double cm = 0);
    // A length of `inches` inches whose feet and inches are exact for whole inches: 36" is
    // 3'0", where 91.44 cm could come out a hair short of three feet.
    static Mesure ofInches(double inches);

    double cm() const { return cm_; }
    double mm() const { return mm_; }
    // Whole feet, truncated toward zero; the remaining inches carry the same sign. A length too
    // large for whole feet (or not a number) is held as inches alone, with 0 feet.
    std::int32_t feet() const { return feet_; }
    double inches() const { return inches_; }

    // The text of the length in `systeme`, without unit label. `decimals` (0 to 20) is meant for
    // centimetres: millimetres show one fewer (never below 0); feet and inches show that many
    // decimals of an inch. Throws UserError for an unknown system code.
    std::string format(int decimals, StyleMesure style = StyleMesure::Normal,
                       SystemeMesure systeme = systemeCourant()) const;

    // Reads a length typed in `systeme`: a number with "." as decimal point, and in centimetres or
    // millimetres optionally followed by the unit label; in feet and inches 6'2.5", 6'2.5, 5',
    // 10.5" or 10.5 (a number alone is inches). Blanks around the parts are allowed. Anything
    // else, including an empty text, throws UserError with the message for the system's format.
    static Mesure parse(std::string_view text, SystemeMesure systeme = systemeCourant());

    // The length rounded to a whole display unit, in cm: whole centimetres in Cm and Mm, whole
    // inches in feet and inches. Halves round away from zero, so that negative coordinates round
    // like their mirror images.
    double roundToUnit(SystemeMesure systeme = systemeCourant()) const;

private:
    std::string formatFeetInches(int decimals, StyleMesure style) const;

    double cm_;
    double mm_;
    std::int32_t feet_;
    double inches_;
};

// The cursor readout: "x y z" of `point` (cm) with `decimals` as in `Mesure::format`; y, the
// coordinate across the board, in inches alone.
std::string toText(const Point3d& point, int decimals, SystemeMesure systeme = systemeCourant());

// A fixed station of the board (cm) as captions name it, in whole display units: "150 cm",
// "1500 mm" or 4'11" (feet and inches carry their own marks).
std::string stationText(double stationCm, SystemeMesure systeme = systemeCourant());

}  // namespace marelune
