// The real dialogs behind the shell's questions and messages.
#include "views/UserPrompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace marelune {

namespace {

// The title of every box shown here.
QString applicationTitle()
{
    return QStringLiteral("Marelune");
}

}  // namespace

void UserPrompts::message(QWidget* owner, Icon icon, const QString& text)
{
    // Plain, and any icon not matched, shows no icon.
    QMessageBox box(icon == Icon::Error         ? QMessageBox::Critical
                    : icon == Icon::Warning     ? QMessageBox::Warning
                    : icon == Icon::Information ? QMessageBox::Information
                                                : QMessageBox::NoIcon,
                    applicationTitle(), text, QMessageBox::Ok, owner);
    box.exec();
}

bool UserPrompts::askOkCancel(QWidget* owner, const QString& text)
{
    // Cancel is the default, so Enter or closing the box does not go on; only OK gives true.
    return QMessageBox::warning(owner, applicationTitle(), text, QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Cancel) == QMessageBox::Ok;
}

UserPrompts::Answer UserPrompts::askYesNoCancel(QWidget* owner, const QString& text)
{
    // Yes is the default button. Any answer other than Yes or No, closing the box included, gives
    // Cancel.
    const auto button = QMessageBox::question(owner, applicationTitle(), text,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                              QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

UserPrompts::Answer UserPrompts::askChoice(QWidget* owner, const QString& text, const QString& yes,
                                           const QString& no, const QString& cancel)
{
    // The roles place the three buttons in the platform's order, and the RejectRole button answers
    // a close or Escape. Any click other than on yes or no gives Cancel.
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, QMessageBox::NoButton, owner);
    QAbstractButton* const yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QAbstractButton* const noButton = box.addButton(no, QMessageBox::DestructiveRole);
    box.addButton(cancel, QMessageBox::RejectRole);
    // addButton with a text makes a push button, so the cast holds.
    box.setDefaultButton(static_cast<QPushButton*>(yesButton));
    box.exec();
    if (box.clickedButton() == yesButton)
        return Answer::Yes;
    return box.clickedButton() == noButton ? Answer::No : Answer::Cancel;
}

QString UserPrompts::openFileName(QWidget* owner, const QString& title, const QString& filter)
{
    // The dialog opens with no start folder, and the filter is turned from the table's form into
    // Qt's.
    return QFileDialog::getOpenFileName(owner, title, QString(), dialogFilter(filter));
}

QColor UserPrompts::chooseColour(QWidget* owner, const QColor& current)
{
    return QColorDialog::getColor(current, owner);
}

std::optional<QFont> UserPrompts::chooseFont(QWidget* owner, const QFont& current)
{
    // `ok` tells a cancel apart from a chosen font that equals `current`.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, owner);
    return ok ? std::optional(chosen) : std::nullopt;
}

std::optional<int> UserPrompts::chooseItem(QWidget* owner, const QString& title, const QString& label,
                                           const QStringList& items)
{
    bool ok = false;
    // The list cannot be edited and proposes item 0. The index is found from the text, so two
    // equal texts give the first one's index.
    const QString chosen = QInputDialog::getItem(owner, title, label, items, 0, false, &ok);
    return ok ? std::optional(int(items.indexOf(chosen))) : std::nullopt;
}

bool UserPrompts::choosePrinter(QWidget* owner, QPrinter& printer, int pageCount)
{
    QPrintDialog dialog(&printer, owner);
    // The page range offered runs from 1 to pageCount.
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

QString UserPrompts::saveFileName(QWidget* owner, const QString& proposed, const QString& filter)
{
    QFileDialog dialog(owner, QString(), proposed, dialogFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);  // the folder must exist; the file need not
    // A name typed without an extension takes the first pattern's ("*.stl" gives "stl"), so an
    // export never lands in a ".mrl" file, where it could replace a board.
    const QStringList fields = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // Names and patterns alternate, so fields[1] is the first pattern, and only its part before
    // the first ';' counts. For example, "*.stl;*.STL" gives "*.stl" and the suffix "stl". No
    // pattern, or "*.*", gives "mrl".
    const QString pattern = fields.size() > 1 ? fields[1].section(QLatin1Char(';'), 0, 0) : QString();
    dialog.setDefaultSuffix(pattern.startsWith(QStringLiteral("*.")) && pattern != QStringLiteral("*.*")
                                ? pattern.mid(2)
                                : QStringLiteral("mrl"));
    // An empty string stands for a cancel or for no file chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString UserPrompts::dialogFilter(const QString& tableFilter)
{
    // Name and pattern alternate; the pattern in a name's brackets is the one Qt reads, and
    // "*.*" there would hide files without an extension.
    const QStringList fields = tableFilter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList entries;
    // Fields are read in pairs, so a last name without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QString name = fields[i];
        // The name's own bracket is cut off and built again from the pattern, so what is shown is
        // what is matched.
        const qsizetype bracket = name.indexOf(QLatin1Char('('));
        if (bracket >= 0)
            name.truncate(bracket);
        QString pattern = fields[i + 1];
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        // Qt separates the patterns inside a bracket with spaces, not semicolons. "Marelune files
        // (*.mrl)" and "*.mrl" give "Marelune files (*.mrl)".
        entries << name.trimmed() + QStringLiteral(" (") + pattern.replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    }
    // ";;" separates Qt's filters.
    return entries.join(QStringLiteral(";;"));
}

}  // namespace marelune
