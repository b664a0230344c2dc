// A text field holding one length of a dialog: it shows the length in the current measurement
// system, says which system with the unit written at its right end, and reads back what the
// shaper typed, so that every dialog formats and parses lengths the same way. A field left as it
// was shown gives back the length it was given, not the rounding of its text, so that confirming
// a dialog without touching a field never moves anything.
#pragma once

#include "units/Mesure.h"

#include <QLineEdit>

namespace marelune {

class LengthField : public QLineEdit {
    Q_OBJECT
public:
    explicit LengthField(QWidget* parent = nullptr);

    // Shows `cm` with `decimals` decimals (of a centimetre, or of an inch in feet and inches).
    void setCm(double cm, int decimals = 2, StyleMesure style = StyleMesure::Normal);
    // The typed length in cm; throws UserError with the parser's message, after the field's name
    // when it has one, when the text cannot be read.
    double cm() const;

    // What messages call the field ("Tangent 1 Y").
    void setName(const QString& name) { name_ = name; }
    const QString& name() const { return name_; }

    // The unit written in the field in the current system: "cm", "mm" or "ft in".
    static QString unitText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QString shownText_;  // the text setCm wrote
    double shownCm_ = 0;
};

}  // namespace marelune
