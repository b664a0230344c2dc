// The measurement system a shaper reads and types lengths in: centimetres, millimetres, or feet
// and inches. One system holds for the whole program at a time; the unit commands change it and
// the per-user settings remember it between sessions. The board itself always stays in
// centimetres: only what is shown and typed changes.
#pragma once

#include <string_view>

namespace marelune {

class Settings;

// Codes as the settings store them. Code 4 has no name: only a stored setting can hold it, and it
// formats and parses as feet and inches with an empty unit label. Any other code is a program
// error that the conversions report instead of converting.
enum class SystemeMesure : int { Cm = 1, Mm = 2, PiedsPouces = 3 };

// The system that does the converting for `systeme`: code 4 gives `PiedsPouces`, the three named
// codes give themselves. Throws UserError "Erreur de programme : système de mesure inconnu" for
// any other code.
SystemeMesure conversionSystem(SystemeMesure systeme);

// "cm", "mm", "Ft", or an empty text for code 4; throws as `conversionSystem` for unknown codes.
std::string_view unitLabel(SystemeMesure systeme);

// The system of every length shown or typed when the caller names none. It is 1 (Cm) until the
// settings are read. The application owns it: it sets it at start-up and from the unit commands,
// always from the user-interface thread.
SystemeMesure systemeCourant();
void setSystemeCourant(SystemeMesure systeme);

// Start-up: makes the stored setting "Systeme" current and returns it. A first start, with no
// stored setting, shows feet and inches (3); so does a stored code outside 1 to 4, since an
// unknown code would make every length of the program fail to show.
SystemeMesure readSystemeCourant(const Settings& settings);

// A unit command: makes `systeme` current and stores it at once for the next start.
void chooseSystemeCourant(SystemeMesure systeme, Settings& settings);

}  // namespace marelune
