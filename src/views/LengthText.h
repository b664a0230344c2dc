// A length as the views write it beside the board's own figures: in the current measurement
// system through Mesure, never as "-0.00" for a length that rounds to nothing (a difference or a
// distance of a hair), and with a "+" before a positive difference when asked.
#pragma once

#include "units/Mesure.h"

#include <QString>

namespace marelune {

QString lengthText(double cm, int decimals, StyleMesure style = StyleMesure::Normal, bool plusSign = false);

}  // namespace marelune
