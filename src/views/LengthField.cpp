// The dialogs' length field. The unit is painted over the field's right margin rather than
// put in a label beside it, so that every dialog that holds a length says its unit without
// changing its layout.
#include "views/LengthField.h"

#include "platform/UserError.h"

#include <QPainter>

#include <algorithm>

namespace marelune {

namespace {

constexpr int kUnitGap = 4;  // pixels between the typed text and the unit, and after the unit

}  // namespace

LengthField::LengthField(QWidget* parent) : QLineEdit(parent)
{
    // Room for the widest unit, whichever system is chosen while the field is shown.
    int widest = 0;
    for (const QString& unit : {tr("cm"), tr("mm"), tr("ft in")})
        widest = std::max(widest, fontMetrics().horizontalAdvance(unit));
    setTextMargins(0, 0, widest + 2 * kUnitGap, 0);
    setToolTip(tr("Centimetres (182.5), millimetres (1825) or feet and inches (6'2.5\"; a number alone is "
                  "inches), as chosen in Display > Measure unit"));
}

QString LengthField::unitText()
{
    switch (conversionSystem(systemeCourant())) {
    case SystemeMesure::Cm:
        return tr("cm");
    case SystemeMesure::Mm:
        return tr("mm");
    case SystemeMesure::PiedsPouces:
        break;
    }
    return tr("ft in");
}

void LengthField::setCm(double cm, int decimals, StyleMesure style)
{
    shownCm_ = cm;
    shownText_ = QString::fromStdString(Mesure(cm).format(decimals, style));
    setText(shownText_);
}

double LengthField::cm() const
{
    if (!shownText_.isNull() && text() == shownText_)
        return shownCm_;
    try {
        return Mesure::parse(text().toStdString()).cm();
    } catch (const UserError& error) {
        if (name_.isEmpty())
            throw;
        throw UserError(tr("%1: %2").arg(name_, QString::fromStdString(error.what())).toStdString());
    }
}

void LengthField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::PlaceholderText));
    const QRect area = rect().adjusted(0, 0, -kUnitGap, 0);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, unitText());
}

}  // namespace marelune
