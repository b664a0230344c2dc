// The slice position dialog: one field, parsed in the current system on OK.
#include "views/CDlgSlicePosition.h"

#include "platform/UserError.h"
#include "units/Mesure.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

namespace marelune {

CDlgSlicePosition::CDlgSlicePosition(QWidget* parent, double initialCm)
    : QDialog(parent), field_(new QLineEdit(this)), stationCm_(initialCm)
{
    setWindowTitle(tr("Slice position"));
    field_->setText(QString::fromStdString(Mesure(initialCm).format(1)));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Position (0 = Tail)"), field_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CDlgSlicePosition::accept()
{
    try {
        stationCm_ = Mesure::parse(field_->text().toStdString()).cm();
    } catch (const UserError& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(e.what()));
        return;  // the dialog stays open for a corrected entry
    }
    QDialog::accept();
}

std::optional<double> CDlgSlicePosition::askStation(QWidget* parent, double initialCm)
{
    CDlgSlicePosition dialog(parent, initialCm);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.stationCm();
}

}  // namespace marelune
