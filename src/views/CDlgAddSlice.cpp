// The add-slice dialog.
#include "views/CDlgAddSlice.h"

#include "app/UserPrompts.h"
#include "platform/UserError.h"
#include "units/SlicePosition.h"
#include "views/LengthField.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace marelune {

CDlgAddSlice::CDlgAddSlice(double boardLengthCm, QWidget* parent) : QDialog(parent), length_(boardLengthCm)
{
    setWindowTitle(tr("Add new slice"));
    field_ = new LengthField(this);
    field_->setCm(0, 1);
    auto* form = new QFormLayout;
    form->addRow(tr("Position "), field_);
    form->addRow(new QLabel(tr("(0 = Rear)"), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CDlgAddSlice::accept()
{
    try {
        position_ = readSlicePosition(field_->text().toStdString(), length_);
    } catch (const UserError& e) {
        UserPrompts::current().message(this, UserPrompts::Icon::Error, QString::fromStdString(e.what()));
        return;
    }
    QDialog::accept();
}

}  // namespace marelune
