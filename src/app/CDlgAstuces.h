// The tip of the day: one of twenty short hints on using the program, "Next tip" to read the
// following one (the last leads back to the first), and "Show tips at startup", kept at once in
// the setting "Astuces". It opens by itself at start-up (modeless, while the shaper starts
// working) and from the ? menu (modal); both start on the tip the start counter picks.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace marelune {

class Settings;

class CDlgAstuces : public QDialog {
    Q_OBJECT
public:
    // `counter`: the program's start counter; the first tip shown is counter modulo 20.
    CDlgAstuces(Settings& settings, int counter, QWidget* parent = nullptr);

    int tipIndex() const { return index_; }  // 0..19
    QString tipText() const;
    QPushButton* nextButton() const { return next_; }
    QCheckBox* showAtStartup() const { return showAtStartup_; }

private:
    void showTip();

    Settings& settings_;
    int index_;
    QLabel* text_;
    QPushButton* next_;
    QCheckBox* showAtStartup_;
};

}  // namespace marelune
