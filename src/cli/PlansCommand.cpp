// `marelune-cli plans FILE OUT.pdf --sheet NAME [--paper a4|letter]`: one plan sheet, scaled to
// a page turned the way it reads best, or one full-scale drawing tiled at scale 1 over as many
// pages as it needs, as a PDF. NAME is general, volume, chart, marks-outline, marks-slices, marks-shapelines, check,
// slice:X (X in cm), profile, outline-developed or outline-projected.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "cli/GuiApplication.h"
#include "plans/PlanCamera.h"
#include "plans/ShapeStation.h"
#include "platform/UserError.h"
#include "qt/PagePrinter.h"
#include "units/Mesure.h"

#include <QPageSize>
#include <QPdfWriter>

#include <iostream>
#include <optional>
#include <utility>

namespace marelune::cli {

namespace {

// These are the names --sheet accepts. slice:X is handled apart in sheetNamed because it carries a
// station.
constexpr std::pair<const char*, DrawingMode> kSheets[]{
    {"general", DrawingMode::GeneralPlan},
    {"volume", DrawingMode::VolumeCurve},
    {"chart", DrawingMode::BoardChart},
    {"marks-outline", DrawingMode::MarksOutline},
    {"marks-slices", DrawingMode::MarksSlices},
    {"marks-shapelines", DrawingMode::MarksShapeLines},
    {"check", DrawingMode::ShapePlansCheck},
    {"profile", DrawingMode::FullScaleProfile},
    {"outline-developed", DrawingMode::FullScaleOutlineDeveloped},
    {"outline-projected", DrawingMode::FullScaleOutlineProjected},
};

struct PlansOptions {
    std::string file;
    std::string output;
    std::optional<DrawingMode> mode;
    std::string station;  // slice:X
    QPageSize::PageSizeId paper = QPageSize::A4;
};

std::optional<DrawingMode> sheetNamed(const std::string& name, std::string& station)
{
    if (name.starts_with("slice:")) {
        // Everything after the six characters "slice:" is kept as typed, so "slice:120" gives the
        // station "120", parsed later as centimetres.
        station = name.substr(6);
        return DrawingMode::FullScaleSlice;
    }
    for (const auto& [word, mode] : kSheets)
        if (name == word)
            return mode;
    return std::nullopt;
}

std::optional<PlansOptions> parseOptions(const Arguments& args)
{
    PlansOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--sheet" && hasValue) {
            options.mode = sheetNamed(args[++i], options.station);
            if (!options.mode)
                return std::nullopt;
        } else if (arg == "--paper" && hasValue) {
            const std::string& paper = args[++i];
            if (paper != "a4" && paper != "letter")
                return std::nullopt;
            // Only a4 and letter are accepted. Anything else fails the parse rather than falling
            // back to A4.
            options.paper = paper == "a4" ? QPageSize::A4 : QPageSize::Letter;
        } else if (!arg.starts_with("--") && options.file.empty()) {
            options.file = arg;
        } else if (!arg.starts_with("--") && options.output.empty()) {
            options.output = arg;
        } else {
            return std::nullopt;
        }
    }
    if (options.file.empty() || options.output.empty() || !options.mode)
        return std::nullopt;
    return options;
}

}  // namespace

int runPlans(const Arguments& args)
{
    const auto options = parseOptions(args);
    if (!options) {
        std::cerr << "Usage: marelune-cli plans FILE OUT.pdf --sheet general|volume|chart|marks-outline|"
                     "marks-slices|marks-shapelines|check|slice:X|profile|outline-developed|outline-projected "
                     "[--paper a4|letter]\n";
        return 1;
    }
    // The application must exist before the PDF writer paints, and it stays alive in app until the
    // function returns. It is null when one already exists.
    const auto app = guiApplication();
    const auto loaded = loadBoard(options->file, false);
    if (!loaded)
        return 2;
    PlancheStd& board = *loaded->board;
    try {
        // Without slice:X the station is -1 and is passed on as such. A station that does not
        // parse throws UserError and exits with 1 before anything is written.
        const double chosen = options->station.empty() ? -1 : Mesure::parse(options->station, SystemeMesure::Cm).cm();
        // The board is readied for the chosen drawing mode before the camera is set up for it.
        board.ensure(*options->mode);
        QPdfWriter pdf(QString::fromStdString(options->output));
        pdf.setTitle(QString::fromStdString(board.getNom()));
        PagePrinter::setUpPdf(pdf, options->paper, *options->mode);
        // The paint area is read after setUpPdf so that it follows the page layout set there.
        // Millimetres times ten give tenths of a millimetre, so a paint area 190 mm wide becomes
        // 1900.
        const QRectF area = pdf.pageLayout().paintRect(QPageLayout::Millimeter);
        const LogicalSize page{int(area.width() * 10), int(area.height() * 10)};
        PrintJob job{&board, planCamera(board, *options->mode, page, shapeStationOn(chosen, board.getLongueur())),
                     *options->mode};
        // The same chosen station is handed to the camera and to the job's options.
        job.options.station = chosen;
        // print returns the number of pages written, which is reported as "1 page" or "N pages".
        const int pages = PagePrinter::print(job, pdf);
        std::cout << pages << (pages == 1 ? " page" : " pages") << " written to " << options->output << "\n";
    } catch (const UserError& e) {
        std::cerr << "marelune-cli: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace marelune::cli
