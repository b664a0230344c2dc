// The small dialogs' shared layout and error box.
#include "views/DialogLayout.h"

#include "views/UserPrompts.h"
#include "platform/UserError.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace marelune {

// The box and the layout are made with the dialog as parent, so the dialog owns them and `body`.
// OK and Cancel end exec() with Accepted and Rejected. The box is returned so that callers can
// reach its buttons.
QDialogButtonBox* layOutWithOkCancel(QDialog& dialog, QLayout* body)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(body);
    layout->addWidget(buttons);
    return buttons;
}

// The error goes through `prompts`, so a test's own prompts receive it instead of a modal box.
void showUserError(UserPrompts& prompts, QWidget* owner, const UserError& error)
{
    prompts.message(owner, UserPrompts::Icon::Error, QString::fromStdString(error.what()));
}

}  // namespace marelune
