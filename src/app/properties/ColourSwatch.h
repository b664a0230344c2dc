// A colour of the properties sheet: a swatch painted in the colour and a "Change..." button
// that opens the colour dialog on it. Colours are the board's 0x00BBGGRR values.
#pragma once

#include "platform/DeviceContext.h"

#include <QWidget>

class QFrame;
class QPushButton;

namespace marelune {

class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    ColourSwatch(Colour colour, QWidget* parent = nullptr);

    Colour colour() const { return colour_; }
    QPushButton* changeButton() const { return change_; }

signals:
    // The shaper chose a colour with the dialog's OK.
    void changed();

private:
    void paint();

    Colour colour_;
    QFrame* swatch_;
    QPushButton* change_;
};

}  // namespace marelune
