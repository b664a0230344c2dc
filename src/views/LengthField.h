// A text field holding one length of a dialog: it shows the length in the current measurement
// system and reads back what the shaper typed, so that every dialog formats and parses lengths
// the same way.
#pragma once

#include "units/Mesure.h"

#include <QLineEdit>

namespace marelune {

class LengthField : public QLineEdit {
    Q_OBJECT
public:
    explicit LengthField(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // Shows `cm` with `decimals` decimals (of a centimetre, or of an inch in feet and inches).
    void setCm(double cm, int decimals = 2, StyleMesure style = StyleMesure::Normal);
    // The typed length in cm; throws UserError with the parser's message when it cannot be read.
    double cm() const;
};

}  // namespace marelune
