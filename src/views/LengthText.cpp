// Writing a length for the views.
#include "views/LengthText.h"

#include <QRegularExpression>

namespace marelune {

QString lengthText(double cm, int decimals, StyleMesure style, bool plusSign)
{
    QString text = QString::fromStdString(Mesure(cm).format(decimals, style));
    // The text rounds to nothing when it holds no digit from 1 to 9. At 2 decimals -0.001 gives
    // "-0.00", which loses its minus, and 0.001 stays "0.00", never "+0.00".
    const bool nothing = !text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (nothing && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    else if (plusSign && cm > 0 && !nothing)
        text.prepend(QLatin1Char('+'));
    return text;
}

}  // namespace marelune
