// A colour of the properties sheet: a swatch painted in the colour and a "Change..." button
// that opens the colour dialog on it. Colours are the board's 0x00BBGGRR values. A colour that
// may be none (the decoration's see-through colour) also has a "None" button, and its swatch
// then reads "None".
#pragma once

#include "platform/DeviceContext.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace marelune {

class UserPrompts;

class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    // `prompts` opens the colour dialog.
    ColourSwatch(Colour colour, UserPrompts& prompts, QWidget* parent = nullptr);

    // Adds the "None" button; `none`: the swatch starts with no colour.
    void allowNone(bool none);

    Colour colour() const { return colour_; }  // the last colour chosen, meaningless while none
    bool isNone() const { return none_; }
    QPushButton* changeButton() const { return change_; }
    QPushButton* noneButton() const { return noneButton_; }

signals:
    // The shaper chose a colour with the dialog's OK, or none.
    void changed();

private:
    void paint();

    Colour colour_;
    bool none_ = false;
    QLabel* swatch_;
    QPushButton* change_;
    QPushButton* noneButton_ = nullptr;
};

}  // namespace marelune
