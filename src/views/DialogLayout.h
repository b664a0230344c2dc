// What the small editing dialogs share: the OK and Cancel buttons under their fields, and the
// message box that shows why a typed text was refused.
#pragma once

class QDialog;
class QDialogButtonBox;
class QLayout;
class QWidget;

namespace marelune {

class UserError;
class UserPrompts;

// Puts `body` over an OK and Cancel button box wired to the dialog, and returns the box.
QDialogButtonBox* layOutWithOkCancel(QDialog& dialog, QLayout* body);
// Shows the error's message over `owner` with `prompts`, with an OK button.
void showUserError(UserPrompts& prompts, QWidget* owner, const UserError& error);

}  // namespace marelune
