// The about box: the program's name and version, the Qt version it was built with and runs on,
// when it was built, its licence and where the project lives.
#pragma once

#include <QDialog>

namespace marelune {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The text shown, for tests.
    QString text() const;

private:
    QString text_;
};

}  // namespace marelune
