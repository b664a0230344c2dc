// Every question and message the shell puts to the shaper (error boxes, "save the changes?",
// the open and save file dialogs, the colour, font and print dialogs) goes through this one
// object, which whoever shows them is given. The program gives the real dialogs; tests give
// their own answers so that nothing waits in a modal loop.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

namespace marelune {

class UserPrompts {
public:
    enum class Icon { Information, Warning, Error, Plain };
    enum class Answer { Yes, No, Cancel };

    virtual ~UserPrompts() = default;

    // A message with an OK button.
    virtual void message(QWidget* owner, Icon icon, const QString& text);
    // A warning that asks to go on, with OK and Cancel: true for OK.
    virtual bool askOkCancel(QWidget* owner, const QString& text);
    // A question with Yes, No and Cancel.
    virtual Answer askYesNoCancel(QWidget* owner, const QString& text);
    // A question with three buttons of the given texts, answering Yes, No and Cancel in that
    // order; closing the box answers Cancel.
    virtual Answer askChoice(QWidget* owner, const QString& text, const QString& yes, const QString& no,
                             const QString& cancel);
    // The open dialog; `filter` in the "name|pattern|...||" form of the string table. Empty
    // when the user cancelled.
    virtual QString openFileName(QWidget* owner, const QString& title, const QString& filter);
    // The save dialog: `proposed` as the file name, the filter's first pattern's extension
    // (else "mrl") added to a name typed without one, asks before overwriting, the folder must
    // exist. Empty when the user cancelled.
    virtual QString saveFileName(QWidget* owner, const QString& proposed, const QString& filter);
    // The colour dialog opened on `current`; the colour chosen, or an invalid one when cancelled.
    virtual QColor chooseColour(QWidget* owner, const QColor& current);
    // The font dialog opened on `current`; the font chosen, or none when cancelled.
    virtual std::optional<QFont> chooseFont(QWidget* owner, const QFont& current);
    // A list of `items` under `label`, the first one proposed; the index of the one chosen, or
    // none when cancelled.
    virtual std::optional<int> chooseItem(QWidget* owner, const QString& title, const QString& label,
                                          const QStringList& items);
    // The print dialog over `printer`, offering pages 1 to `pageCount`: the shaper chooses the
    // printer, its settings and the pages, which `printer` then holds. False when cancelled.
    virtual bool choosePrinter(QWidget* owner, QPrinter& printer, int pageCount);

    // "Marelune files (*.mrl)|*.mrl|All files (*.*)|*.*||" -> "Marelune files (*.mrl);;All files (*)"
    static QString dialogFilter(const QString& tableFilter);
};

}  // namespace marelune
