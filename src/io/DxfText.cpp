// Group code, line break, value, line break.
#include "io/DxfText.h"

#include "io/FixedNumber.h"

namespace marelune {

DxfText& DxfText::pair(int code, std::string_view value)
{
    text_ += std::to_string(code) + "\r\n";
    text_ += value;
    text_ += "\r\n";
    return *this;
}

DxfText& DxfText::number(int code, double value)
{
    text_ += std::to_string(code) + "\r\n";
    appendFixed(text_, value, 4);
    text_ += "\r\n";
    return *this;
}

DxfText& DxfText::units(ExportUnits units)
{
    // $INSUNITS: 1 inches, 4 millimetres, 5 centimetres; $MEASUREMENT: 0 imperial, 1 metric.
    const int insUnits = units == ExportUnits::Mm ? 4 : units == ExportUnits::Cm ? 5 : 1;
    pair(9, "$INSUNITS").integer(70, insUnits);
    return pair(9, "$MEASUREMENT").integer(70, units == ExportUnits::In ? 0 : 1);
}

}  // namespace marelune
