// `marelune-cli compare A B [--json] [--step CM] [--plot OUT.png|OUT.pdf] [--units cm|mm|ft]`:
// two boards side by side, as a shaper sets a new shape against an earlier one. The text gives
// both boards' reference measurements and volumes with their difference, then their width,
// rocker and thickness at stations every --step cm (5 by default) from the tail of A; --json
// gives the same as {"a": {...}, "b": {...}, "stations": [{"x", "width": [a, b], "rocker",
// "thickness"}, ...]} in cm; --plot also draws the two outlines, the two profiles and the
// differences as a PNG picture or an A4 PDF sheet. Exit codes: 0 done, 1 a wrong use or a plot
// that cannot be written, 2 a board file that does not load.
#include "board/BoardSummary.h"
#include "cli/BoardInfoJson.h"
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "cli/GuiApplication.h"
#include "cli/JsonWriter.h"
#include "cli/UnitsOption.h"
#include "plans/BoardComparison.h"
#include "plans/ComparisonSheet.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "qt/PagePrinter.h"
#include "qt/QtDeviceContext.h"
#include "qt/QtSettings.h"
#include "units/Mesure.h"

#include <QImage>
#include <QPdfWriter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>

namespace marelune::cli {

namespace {

constexpr double kSmallestStep = 0.1;  // cm

struct CompareOptions {
    std::string a;
    std::string b;
    double step = 5;  // cm
    bool json = false;
    std::string plot;
    std::optional<SystemeMesure> units;
};

std::optional<double> number(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool endsWith(std::string name, const std::string& extension)
{
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name.ends_with(extension);
}

std::optional<CompareOptions> parseOptions(const Arguments& args)
{
    CompareOptions options;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--step" && hasValue) {
            const std::optional<double> step = number(args[++i]);
            if (!step || *step < kSmallestStep)
                return std::nullopt;
            options.step = *step;
        } else if (arg == "--plot" && hasValue) {
            options.plot = args[++i];
            if (!endsWith(options.plot, ".png") && !endsWith(options.plot, ".pdf"))
                return std::nullopt;
        } else if (arg == "--units" && hasValue) {
            options.units = unitsNamed(args[++i]);
            if (!options.units)
                return std::nullopt;
        } else if (!arg.starts_with("--")) {
            files.push_back(arg);
        } else {
            return std::nullopt;
        }
    }
    if (files.size() != 2)
        return std::nullopt;
    options.a = files[0];
    options.b = files[1];
    return options;
}

void printJson(const PlancheStd& a, const PlancheStd& b, const std::vector<ComparedStation>& stations)
{
    JsonWriter json(std::cout);
    json.beginObject();
    json.key("a");
    writeBoardInfo(json, a);
    json.key("b");
    writeBoardInfo(json, b);
    json.key("stations");
    json.beginArray();
    for (const ComparedStation& s : stations) {
        json.beginObject();
        json.field("x", s.x);
        json.key("width");
        json.numbers(std::vector<double>{s.a.width, s.b.width});
        json.key("rocker");
        json.numbers(std::vector<double>{s.a.rocker, s.b.rocker});
        json.key("thickness");
        json.numbers(std::vector<double>{s.a.thickness, s.b.thickness});
        json.endObject();
    }
    json.endArray();
    json.endObject();
    std::cout << "\n";
}

// The characters of a UTF-8 text, as a terminal lines them up ("cm²" is three).
std::size_t shownWidth(const std::string& text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width, bool left)
{
    const std::string blanks(width - std::min(width, shownWidth(text)), ' ');
    return left ? text + blanks : blanks + text;
}

// One line of columns: the first left-aligned in `firstWidth` characters, the others right-aligned
// in `width` after a blank.
std::string row(const std::string& first, std::initializer_list<std::string> columns, std::size_t firstWidth,
                std::size_t width)
{
    std::string line = padded(first, firstWidth, true);
    for (const std::string& column : columns)
        line += " " + padded(column, width, false);
    return line;
}

void printText(const PlancheStd& a, const PlancheStd& b, const std::vector<ComparedStation>& stations,
               SystemeMesure units)
{
    const BoardSummary sa = BoardSummary::of(a);
    const BoardSummary sb = BoardSummary::of(b);
    const auto trimmed = [](std::string text) { return text.erase(0, text.find_first_not_of(' ')); };
    std::cout << row("", {"A", "B", "A - B"}, 26, 14) << "\n";
    std::cout << row("Name", {sa.nom, sb.nom, ""}, 26, 14) << "\n";
    for (std::size_t i = 0; i < sa.measurements.size(); ++i) {
        const Measurement& ma = sa.measurements[i];
        Measurement difference = ma;
        difference.value = ma.value - sb.measurements[i].value;
        std::cout << row(std::string(ma.label) + ":",
                         {trimmed(ma.formatted(units)), trimmed(sb.measurements[i].formatted(units)),
                          trimmed(difference.formatted(units))},
                         26, 14)
                  << "\n";
    }

    const std::string unit = conversionSystem(units) == SystemeMesure::PiedsPouces ? "" : " (" + std::string(unitLabel(units)) + ")";
    std::cout << "\nStations from the tail of A" << unit << ", A - B after each pair:\n";
    std::cout << row("x", {"width A", "width B", "A - B", "rocker A", "rocker B", "A - B", "thick. A", "thick. B", "A - B"},
                     9, 9)
              << "\n";
    const auto across = [units](double cm) { return Mesure(cm).format(2, StyleMesure::PoucesSeuls, units); };
    const auto along = [units](double cm) { return Mesure(cm).format(2, StyleMesure::Normal, units); };
    for (const ComparedStation& s : stations)
        std::cout << row(Mesure(s.x).format(1, StyleMesure::Normal, units),
                         {across(s.a.width), across(s.b.width), across(s.a.width - s.b.width), along(s.a.rocker),
                          along(s.b.rocker), along(s.a.rocker - s.b.rocker), along(s.a.thickness),
                          along(s.b.thickness), along(s.a.thickness - s.b.thickness)},
                         9, 9)
                  << "\n";
}

std::string fileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// Draws the comparison sheet into `output`: a PNG of an A4 landscape page at 150 dots per inch,
// or an A4 landscape PDF. Throws UserError when the file cannot be written.
void writePlot(const ComparedBoards& boards, const std::string& output)
{
    const Font font{"Arial", 9};
    if (endsWith(output, ".pdf")) {
        QPdfWriter pdf(QString::fromStdString(output));
        pdf.setTitle(QString::fromStdString(boards.nameA + " / " + boards.nameB));
        PagePrinter::setUpPdf(pdf, QPageSize::A4, DrawingMode::GeneralPlan);  // landscape, as the plan
        QtDeviceContext dc(pdf, output);
        const QRectF area = pdf.pageLayout().paintRect(QPageLayout::Millimeter);
        FontScope scope(dc, font);
        drawComparisonSheet(dc, boards, {0, 0, int(area.width() * 10), -int(area.height() * 10)});
        return;
    }
    constexpr int kDotsPerInch = 150;
    constexpr int kWidthMm = 297;
    constexpr int kHeightMm = 210;
    QImage image(kWidthMm * kDotsPerInch * 10 / 254, kHeightMm * kDotsPerInch * 10 / 254, QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(kDotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QtDeviceContext dc(image);
        FontScope scope(dc, font);
        drawComparisonSheet(dc, boards, {0, 0, kWidthMm * 10, -kHeightMm * 10});
    }
    if (!image.save(QString::fromStdString(output), "PNG"))
        throw UserError(formatString(Str::FileMissing, {output}));
}

}  // namespace

int runCompare(const Arguments& args)
{
    const auto options = parseOptions(args);
    if (!options) {
        std::cerr << "Usage: marelune-cli compare A B [--json] [--step CM] [--plot OUT.png|OUT.pdf]"
                     " [--units cm|mm|ft]\n";
        return 1;
    }
    const auto application = options->plot.empty() ? nullptr : guiApplication();
    // Without --units the program's stored choice holds, as for info; the plot writes its
    // lengths in it too.
    const SystemeMesure units = options->units ? *options->units : readSystemeCourant(QtSettings());
    setSystemeCourant(units);
    const bool feetAndInches = conversionSystem(units) == SystemeMesure::PiedsPouces;
    // The decoration images play no part in a comparison.
    const auto a = loadBoard(options->a, feetAndInches, Warnings::Ignored, false);
    if (!a)
        return 2;
    const auto b = loadBoard(options->b, feetAndInches, Warnings::Ignored, false);
    if (!b)
        return 2;
    const std::vector<ComparedStation> stations = compareStations(*a->board, *b->board, options->step);
    if (options->json)
        printJson(*a->board, *b->board, stations);
    else
        printText(*a->board, *b->board, stations, units);
    if (!options->plot.empty()) {
        try {
            writePlot({*a->board, *b->board, fileName(options->a), fileName(options->b), stations}, options->plot);
        } catch (const UserError& error) {
            std::cerr << "marelune-cli: " << error.what() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace marelune::cli
