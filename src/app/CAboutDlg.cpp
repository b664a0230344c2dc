// The build date is the compiler's, fixed when this file is compiled.
#include "app/CAboutDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QtGlobal>

namespace marelune {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Marelune"));
    // QT_VERSION_STR is fixed at compile time while qVersion() is read at run time, so the two
    // differ when the program loads another Qt library; the multi-argument arg() fills all five
    // markers in one pass, so a percent sign inside a value is not expanded again.
    text_ = tr("<h3>Marelune %1</h3>"
               "<p>Surfboard and windsurf board design.</p>"
               "<p>Built on %2 %3 with Qt %4 (running on Qt %5).</p>"
               "<p>The licence and the project's address are in the README that comes with the program.</p>")
                .arg(QStringLiteral(MARELUNE_VERSION), QStringLiteral(__DATE__), QStringLiteral(__TIME__),
                     QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
    // Parented to the dialog, which owns and deletes it.
    auto* label = new QLabel(text_, this);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(buttons);
}

QString CAboutDlg::text() const
{
    // The same string the label was built from, so tests see exactly what is shown.
    return text_;
}

}  // namespace marelune
