// Reading and checking the page's fields.
#include "app/properties/PropertiesPage.h"

#include "views/UserPrompts.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "units/Mesure.h"
#include "views/LengthField.h"

#include <QLineEdit>
#include <QLocale>

namespace marelune {

namespace {

QString rangeMessage(int stringId, double low, double high)
{
    // The string loaded by its id gets low in %1 and high in %2.
    return QString::fromUtf8(loadString(stringId)).arg(low).arg(high);
}

}  // namespace

void PropertiesPage::setModified(bool modified)
{
    // The touched set is cleared even when the page was already unmodified; modifiedChanged is
    // sent only on a real change.
    if (!modified)
        touched_.clear();
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged();
}

void PropertiesPage::touch(const QObject* control)
{
    touched_.insert(control);
    setModified(true);
}

QLineEdit* PropertiesPage::watched(QLineEdit* field)
{
    // textEdited fires for the shaper's edits only, not for setText, so the page's own filling
    // never counts as touched.
    connect(field, &QLineEdit::textEdited, this, [this, field] { touch(field); });
    return field;
}

LengthField* PropertiesPage::lengthField(const QString& name, double cm, StyleMesure style)
{
    auto* field = new LengthField(this);
    field->setName(name);
    field->setCm(cm, 2, style);
    watched(field);
    return field;
}

std::optional<double> PropertiesPage::readLength(LengthField* field, double low, double high)
{
    double cm = 0;
    try {
        // cm() throws UserError for text it cannot parse; its message is shown as it is.
        cm = field->cm();
    } catch (const UserError& error) {
        refuse(field, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    if (cm >= low && cm <= high)
        return cm;
    // The bounds are shown in the current system with 2 decimals; with the infinite defaults, any
    // length that parses is accepted.
    const std::string range =
        formatString(Str::ValueOutOfRange, {Mesure(low).format(2), Mesure(high).format(2)});
    refuse(field, tr("%1: %2").arg(field->name(), QString::fromStdString(range)));
    return std::nullopt;
}

std::optional<int> PropertiesPage::readInteger(QLineEdit* field, int low, int high)
{
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    if (ok && value >= low && value <= high)
        return value;
    refuse(field, rangeMessage(Str::IntegerOutOfRange, low, high));
    return std::nullopt;
}

std::optional<double> PropertiesPage::readNumber(QLineEdit* field, double low, double high)
{
    bool ok = false;
    // The C locale makes '.' the decimal mark, whatever the user's locale.
    const double value = QLocale::c().toDouble(field->text().trimmed(), &ok);
    if (ok && value >= low && value <= high)
        return value;
    refuse(field, rangeMessage(Str::NumberOutOfRange, low, high));
    return std::nullopt;
}

void PropertiesPage::refuse(QLineEdit* field, const QString& message)
{
    // The field is focused and its text selected after the message, so the shaper can retype it at
    // once.
    prompts_.message(this, UserPrompts::Icon::Error, message);
    field->setFocus();
    field->selectAll();
}

}  // namespace marelune
