// The dialogs' length field.
#include "views/LengthField.h"

namespace marelune {

void LengthField::setCm(double cm, int decimals, StyleMesure style)
{
    setText(QString::fromStdString(Mesure(cm).format(decimals, style)));
}

double LengthField::cm() const
{
    return Mesure::parse(text().toStdString()).cm();
}

}  // namespace marelune
