// The measuring tool's two points and its readout.
#include "views/MeasureTool.h"

#include "views/LengthText.h"

namespace marelune {

void MeasureTool::click(const Point3d& p)
{
    if (state_ == State::Following) {
        to_ = p;
        state_ = State::Finished;
        return;
    }
    from_ = to_ = p;
    state_ = State::Following;
}

void MeasureTool::follow(const Point3d& p)
{
    if (state_ == State::Following)
        to_ = p;
}

QString MeasureTool::readout(Composant component) const
{
    const Point3d d = to_ - from_;
    struct Part {
        const char* axis;
        double cm;
        StyleMesure style;
    };
    // The view's horizontal and vertical axes; lengths across the board read in inches alone.
    Part first{"x", d.x, StyleMesure::Normal};
    Part second{"z", d.z, StyleMesure::Normal};
    if (component == Composant::Outline)
        second = {"y", d.y, StyleMesure::PoucesSeuls};
    else if (component == Composant::Slices)
        first = {"y", d.y, StyleMesure::PoucesSeuls};
    // Feet and inches carry their marks; centimetres and millimetres get their unit.
    const std::string_view unit = unitLabel(systemeCourant());
    const QString shownUnit = systemeCourant() == SystemeMesure::PiedsPouces
                                  ? QString()
                                  : QLatin1Char(' ') + QString::fromLatin1(unit.data(), qsizetype(unit.size()));
    return tr("%1%2 (%3: %4, %5: %6)")
        .arg(lengthText(norm(d), 2), shownUnit, QLatin1String(first.axis), lengthText(first.cm, 2, first.style),
             QLatin1String(second.axis), lengthText(second.cm, 2, second.style));
}

}  // namespace marelune
