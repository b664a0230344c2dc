// The "Add new slice" dialog: the station of the new slice, in the current unit, measured from
// the tail; it must lie inside the board.
#pragma once

#include <QDialog>

namespace marelune {

class LengthField;
class UserPrompts;

class CDlgAddSlice : public QDialog {
    Q_OBJECT
public:
    // `prompts` shows why a typed station is refused.
    CDlgAddSlice(double boardLengthCm, UserPrompts& prompts, QWidget* parent = nullptr);

    // The station typed, cm; valid after OK.
    double position() const { return position_; }
    LengthField* field() const { return field_; }
    // Reads the station; a text that cannot be read, or a station outside the board, shows the
    // message and keeps the dialog open with the typed text.
    void accept() override;

private:
    UserPrompts& prompts_;
    double length_;
    double position_ = 0;
    LengthField* field_ = nullptr;
};

}  // namespace marelune
