// The guideline dialog: where a guide line stands (X, Y, Z in the current unit) and whether it
// is a small cross, a horizontal or a vertical line. The design view fills it with the clicked
// point for a new guide, or with the selected guide, and stores what it gives back.
#pragma once

#include "board/Repere.h"

#include <QDialog>

#include <array>

class QRadioButton;

namespace marelune {

class LengthField;
class UserPrompts;

class CDlgGuideline : public QDialog {
    Q_OBJECT
public:
    // `prompts` shows why a typed position is refused.
    CDlgGuideline(const Repere& guide, UserPrompts& prompts, QWidget* parent = nullptr);

    // The guide as typed; valid after OK.
    const Repere& guide() const { return guide_; }
    LengthField* field(int axis) const { return fields_[std::size_t(axis)]; }
    QRadioButton* styleButton(StyleRepere style) const { return styleButtons_[std::size_t(style)]; }
    // Reads the fields; a text that cannot be read shows the parser's message and keeps it open.
    void accept() override;

private:
    UserPrompts& prompts_;
    Repere guide_;
    std::array<LengthField*, 3> fields_{};
    std::array<QRadioButton*, 3> styleButtons_{};
};

}  // namespace marelune
