// What every page of the properties sheet shares: it shows the values it read from the board
// when the sheet was built, marks itself modified on every edit (which enables Apply), checks
// what was typed and writes it back through the board's operations. Only what the shaper
// touched is written: a value shown rounded and left alone stays as the board has it. Fields
// read back lengths in the current measurement system and plain numbers within their ranges; a
// refused entry is explained in a message box, put with the prompts the sheet gives the page,
// and its field gets the focus.
#pragma once

#include "units/Mesure.h"

#include <QSet>
#include <QWidget>

#include <limits>
#include <optional>

class QLineEdit;

namespace marelune {

class LengthField;
class UserPrompts;

class PropertiesPage : public QWidget {
    Q_OBJECT
public:
    explicit PropertiesPage(UserPrompts& prompts, QWidget* parent = nullptr) : QWidget(parent), prompts_(prompts) {}

    // Whether every entry can be written; false after showing why, with the field focused.
    virtual bool validate() = 0;
    // Writes the page into the board (called only after validate said yes).
    virtual void apply() = 0;

    bool isModified() const { return modified_; }
    // Not modified also forgets what was touched: the page then shows what the board holds.
    void setModified(bool modified);

signals:
    void modifiedChanged();

protected:
    // What the page asks and tells the shaper with.
    UserPrompts& prompts() const { return prompts_; }
    // Marks the page modified and `field` touched whenever its text is edited.
    QLineEdit* watched(QLineEdit* field);
    // The shaper changed `control`: the page is modified and apply writes the control's value.
    void touch(const QObject* control);
    bool touched(const QObject* control) const { return touched_.contains(control); }
    // A length field showing `cm` in the current system with 2 decimals (`style` PoucesSeuls for
    // lengths across the board), called `name` in its messages.
    LengthField* lengthField(const QString& name, double cm, StyleMesure style = StyleMesure::Normal);
    // The length typed in `field`, cm, within [low, high] cm; none after showing the parser's
    // message or the range in the current system.
    std::optional<double> readLength(LengthField* field, double low = -std::numeric_limits<double>::infinity(),
                                     double high = std::numeric_limits<double>::infinity());
    // The whole number or number typed in `field` within [low, high]; none after showing the
    // range message.
    std::optional<int> readInteger(QLineEdit* field, int low, int high);
    std::optional<double> readNumber(QLineEdit* field, double low, double high);

private:
    void refuse(QLineEdit* field, const QString& message);

    UserPrompts& prompts_;
    bool modified_ = false;
    QSet<const QObject*> touched_;
};

}  // namespace marelune
