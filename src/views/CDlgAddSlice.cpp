// The add-slice dialog.
#include "views/CDlgAddSlice.h"

#include "platform/UserError.h"
#include "units/SlicePosition.h"
#include "views/DialogLayout.h"
#include "views/LengthField.h"

#include <QFormLayout>
#include <QLabel>

namespace marelune {

// index 0 is the tail, as the label below says, and board length is checked only when OK is
// pressed.
CDlgAddSlice::CDlgAddSlice(double boardLengthCm, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), length_(boardLengthCm)
{
    setWindowTitle(tr("Add new slice"));
    field_ = new LengthField(this);
    // The field starts at 0, the tail, matching the "(0 = Rear)" note under it.
    field_->setCm(0, 1);
    auto* form = new QFormLayout;
    form->addRow(tr("Position "), field_);
    form->addRow(new QLabel(tr("(0 = Rear)"), this));
    layOutWithOkCancel(*this, form);
}

void CDlgAddSlice::accept()
{
    try {
        // readSlicePosition checks the typed text against the board's length; when it throws, the
        // function returns before QDialog::accept, so the dialog stays open with the text and
        // position_ keeps its earlier value.
        position_ = readSlicePosition(field_->text().toStdString(), length_);
    } catch (const UserError& e) {
        showUserError(prompts_, this, e);
        return;
    }
    QDialog::accept();
}

}  // namespace marelune
