// Writing and reading lengths in the shaper's system. Numbers go through to_chars and
// from_chars, which know nothing of the desktop's locale: a French desktop still shows 182.88,
// never 182,88, and a length typed with a comma is refused rather than cut short at the comma.
#include "units/Mesure.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <optional>

#include "geometry/Point3d.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "units/UnitFactors.h"

namespace marelune {

namespace {

constexpr double kFeetPerCm = 0.03280839895013123;  // 1 / 30.48
constexpr double kInchesPerCm = 0.39370078740157477;  // 1 / 2.54
constexpr double kInchesPerFoot = 12;
constexpr int kMaxDecimals = 20;
// Far beyond any board, and small enough that whole feet plus a carry fit in 32 bits.
constexpr double kMaxWholeFeet = 1e9;

// "%.*f" of printf in the "C" locale.
std::string fixed(double value, int decimals)
{
    // The largest double has 309 digits before the point; with sign, point and decimals this fits.
    std::array<char, 400> text;
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
    assert(error == std::errc());
    return std::string(text.data(), end);
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of `text` when the whole of it is one decimal number: optional sign (when
// allowed), digits with "." as decimal point, optional exponent. Nothing else may follow.
std::optional<double> wholeNumber(std::string_view text, bool signAllowed)
{
    std::size_t start = 0;
    bool negative = false;
    if (signAllowed && !text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        start = 1;
    }
    // from_chars would also take "inf", "nan" and a second minus sign: only a digit or the point
    // may open the number.
    if (start >= text.size() || !(isDigit(text[start]) || text[start] == '.'))
        return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + start, end, value, std::chars_format::general);
    // Out of range (1e999) is an error too, so the value is always finite.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return negative ? -value : value;
}

bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    if (suffix.empty() || text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - std::ptrdiff_t(suffix.size()),
                      [](char a, char b) { return (a | 0x20) == (b | 0x20); });
}

// A number in centimetres or millimetres, optionally followed by the system's unit label.
double readDecimal(std::string_view text, std::string_view label)
{
    text = trimmed(text);
    if (endsWithNoCase(text, label))
        text = trimmed(text.substr(0, text.size() - label.size()));
    const auto value = wholeNumber(text, true);
    if (!value)
        throw UserError(std::string(loadString(Str::NumberFormatError)));
    return *value;
}

// Feet and inches, in cm. The sign is written once, before the feet, and holds for the inches
// too: -1'6" is the length that formatting shows that way, -45.72 cm. A number without marks is
// inches, as a shaper says "a 22 wide" or "3 of rocker".
double readFeetInches(std::string_view text)
{
    const UserError formatError{std::string(loadString(Str::FeetInchesFormatError))};
    text = trimmed(text);
    const auto footMark = text.find('\'');
    const auto inchMark = text.find('"');
    if (inchMark != std::string_view::npos && footMark != std::string_view::npos && inchMark < footMark)
        throw formatError;

    if (text.empty())
        throw formatError;

    double feet = 0;
    bool negative = false;
    std::string_view rest = text;
    if (footMark != std::string_view::npos) {
        const std::string_view feetText = trimmed(text.substr(0, footMark));
        const auto value = wholeNumber(feetText, true);
        if (!value)
            throw formatError;
        feet = *value;
        negative = feetText[0] == '-';
        rest = trimmed(text.substr(footMark + 1));
    }

    double inches = 0;
    if (!rest.empty()) {
        // After the foot mark the inch mark may be left out: 5'10 is five feet ten.
        if (rest.back() == '"')
            rest = trimmed(rest.substr(0, rest.size() - 1));
        const auto value = wholeNumber(rest, footMark == std::string_view::npos);
        if (!value)
            throw formatError;
        inches = negative ? -*value : *value;
    }
    const double cm = feet * kCmPerFoot + inches * kCmPerInch;
    if (!std::isfinite(cm))
        throw formatError;
    return cm;
}

}  // namespace

Mesure Mesure::ofInches(double inches)
{
    Mesure m(inches * kCmPerInch);
    const double wholeFeet = std::trunc(inches / kInchesPerFoot);
    if (std::fabs(wholeFeet) < kMaxWholeFeet) {
        m.feet_ = std::int32_t(wholeFeet);
        m.inches_ = inches - wholeFeet * kInchesPerFoot;  // exact for whole inches
    }
    return m;
}

Mesure::Mesure(double cm) : cm_(cm), mm_(cm * 10)
{
    const double wholeFeet = std::trunc(cm * kFeetPerCm);
    if (std::fabs(wholeFeet) < kMaxWholeFeet) {
        feet_ = std::int32_t(wholeFeet);
        inches_ = (cm - feet_ * kCmPerFoot) * kInchesPerCm;
    } else {  // also not-a-number, which fails every comparison
        feet_ = 0;
        inches_ = cm * kInchesPerCm;
    }
}

std::string Mesure::format(int decimals, StyleMesure style, SystemeMesure systeme) const
{
    switch (conversionSystem(systeme)) {
    case SystemeMesure::Cm:
        return fixed(cm_, decimals);
    case SystemeMesure::Mm:
        return fixed(mm_, decimals > 0 ? decimals - 1 : 0);
    case SystemeMesure::PiedsPouces:
        break;
    }
    return formatFeetInches(decimals, style);
}

std::string Mesure::formatFeetInches(int decimals, StyleMesure style) const
{
    // Below one foot no foot mark is written, even when the inches round up to twelve.
    if (feet_ == 0)
        return fixed(inches_, decimals) + '"';

    // Inches that show as 12 at the decimals asked become the next foot, in either direction,
    // so that no length shows as 1'12.0" nor as 2'0.00" when it is 1'11.97".
    std::int32_t shownFeet = feet_;
    double shownInches = std::fabs(inches_);
    const std::string inchesText = fixed(shownInches, decimals);
    double rounded = 0;
    std::from_chars(inchesText.data(), inchesText.data() + inchesText.size(), rounded);
    if (rounded >= kInchesPerFoot) {
        shownFeet += feet_ > 0 ? 1 : -1;
        shownInches = 0;
    }

    if (style == StyleMesure::PoucesSeuls) {
        const double total = shownInches + kInchesPerFoot * std::abs(shownFeet);
        return fixed(cm_ < 0 ? -total : total, decimals) + '"';
    }
    return std::to_string(shownFeet) + '\'' + fixed(shownInches, decimals) + '"';
}

Mesure Mesure::parse(std::string_view text, SystemeMesure systeme)
{
    switch (conversionSystem(systeme)) {
    case SystemeMesure::Cm:
        return Mesure(readDecimal(text, "cm"));
    case SystemeMesure::Mm:
        return Mesure(readDecimal(text, "mm") * 0.1);
    case SystemeMesure::PiedsPouces:
        break;
    }
    return Mesure(readFeetInches(text));
}

double Mesure::roundToUnit(SystemeMesure systeme) const
{
    if (conversionSystem(systeme) != SystemeMesure::PiedsPouces)
        return std::round(cm_);
    // Twelve rounded inches need no carry: feet × 30.48 + 12 × 2.54 is the next foot already.
    return feet_ * kCmPerFoot + std::round(inches_) * kCmPerInch;
}

std::string toText(const Point3d& point, int decimals, SystemeMesure systeme)
{
    return Mesure(point.x).format(decimals, StyleMesure::Normal, systeme) + ' '
         + Mesure(point.y).format(decimals, StyleMesure::PoucesSeuls, systeme) + ' '
         + Mesure(point.z).format(decimals, StyleMesure::Normal, systeme);
}

std::string stationText(double stationCm, SystemeMesure systeme)
{
    const std::string length = Mesure(stationCm).format(0, StyleMesure::Normal, systeme);
    if (conversionSystem(systeme) == SystemeMesure::PiedsPouces)
        return length;
    return length + ' ' + std::string(unitLabel(systeme));
}

}  // namespace marelune
