// `marelune-cli marks FILE [--units cm|mm|ft] [--json|--csv] [--table outline|slices|shapelines]
// [--station X]`: the numbers of the marks tables, the same the marks sheets print. As text, each
// table as the sheet writes it; as JSON or CSV, the numbers at full precision in centimetres,
// millimetres or inches (--units ft), row numbers as they are.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/UnitsOption.h"
#include "plans/MarksTable.h"
#include "platform/UserError.h"
#include "units/Mesure.h"
#include "units/UnitFactors.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>

namespace marelune::cli {

namespace {

// The last of --json and --csv on the command line wins, since each simply overwrites the output.
enum class Output { Text, Json, Csv };

struct MarksOptions {
    std::string file;
    SystemeMesure units = SystemeMesure::Cm;
    Output output = Output::Text;
    std::string table;    // empty: all three
    std::string station;  // as typed, in the chosen units
};

// Options come in any order and each option that takes a value consumes the next argument. The
// first bare word is the file. A second bare word, an unknown option or a missing value fails the
// whole parse. --station is kept as typed and only parsed once the units are known.
std::optional<MarksOptions> parseOptions(const Arguments& args)
{
    MarksOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--json") {
            options.output = Output::Json;
        } else if (arg == "--csv") {
            options.output = Output::Csv;
        } else if (arg == "--units" && hasValue) {
            const auto units = unitsNamed(args[++i]);
            if (!units)
                return std::nullopt;
            options.units = *units;
        } else if (arg == "--table" && hasValue) {
            options.table = args[++i];
            // Only these three names are accepted, and they are the names runMarks tests to pick
            // its tables.
            if (options.table != "outline" && options.table != "slices" && options.table != "shapelines")
                return std::nullopt;
        } else if (arg == "--station" && hasValue) {
            options.station = args[++i];
        } else if (options.file.empty() && !arg.starts_with("--")) {
            options.file = arg;
        } else {
            return std::nullopt;
        }
    }
    if (options.file.empty())
        return std::nullopt;
    return options;
}

// A length in the unit of the output: cm, mm, or inches for feet and inches.
double inUnits(double cm, SystemeMesure units)
{
    // For example, 12.5 cm gives 125 in millimetres. For feet and inches the value is divided by
    // kCmPerInch, so it comes out in inches.
    return units == SystemeMesure::Mm ? cm * 10 : units == SystemeMesure::PiedsPouces ? cm / kCmPerInch : cm;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // Only spaces are removed, at both ends, so "  Width " becomes "Width". An empty or all-space
    // text gives an empty string.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

double cellValue(const MarksTable& table, std::size_t r, std::size_t c, SystemeMesure units)
{
    const double v = table.rows[r][c];
    // A column with negative decimals is written unconverted. Any other column is taken as
    // centimetres and converted to the chosen units.
    return table.columns[c].decimals < 0 ? v : inUnits(v, units);
}

std::string shortest(double v)
{
    char buffer[64];
    // Adding 0.0 turns a negative zero into a positive one, so a cell never prints as -0. to_chars
    // then writes the shortest text that reads back exactly.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v + 0.0);
    return std::string(buffer, result.ptr);
}

void printText(const MarksTable& table, SystemeMesure units)
{
    std::cout << "Table " << table.name << "\n";
    // A column's width is its longest cell plus one, or its title if that is longer. With a title
    // "X" and cells "12.5", the width is 5. Every cell is right-aligned to that width.
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        std::size_t w = table.columns[c].title.size();
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            w = std::max(w, table.cellText(r, c, units).size() + 1);
        widths.push_back(w);
    }
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        std::cout << std::string(widths[c] - table.columns[c].title.size(), ' ') << table.columns[c].title;
    std::cout << "\n";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const std::string text = table.cellText(r, c, units);
            std::cout << std::string(widths[c] - text.size(), ' ') << text;
        }
        std::cout << "\n";
    }
}

void printCsv(const MarksTable& table, SystemeMesure units)
{
    // The first CSV column holds the table name on every row, so rows from several tables stay
    // apart. The titles are quoted and trimmed.
    std::cout << "table";
    for (const MarksColumn& column : table.columns)
        std::cout << ",\"" << trimmed(column.title) << "\"";
    std::cout << "\n";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        std::cout << table.name;
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            std::cout << "," << shortest(cellValue(table, r, c, units));
        std::cout << "\n";
    }
}

void writeJson(JsonWriter& json, const MarksTable& table, SystemeMesure units)
{
    json.beginObject();
    json.field("table", std::string_view(table.name));
    json.key("columns");
    json.beginArray();
    for (const MarksColumn& column : table.columns)
        json.value(std::string_view(trimmed(column.title)));
    json.endArray();
    json.key("rows");
    json.beginArray();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Each row becomes an array of numbers, so "rows" is an array of arrays whose order
        // matches "columns".
        std::vector<double> row;
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            row.push_back(cellValue(table, r, c, units));
        json.numbers(row);
    }
    json.endArray();
    json.endObject();
}

}  // namespace

int runMarks(const Arguments& args)
{
    const auto options = parseOptions(args);
    if (!options) {
        std::cerr << "Usage: marelune-cli marks FILE [--units cm|mm|ft] [--json|--csv] "
                     "[--table outline|slices|shapelines] [--station X]\n";
        return 1;
    }
    // The feet-and-inches choice is handed to the loader only when the output is in feet and
    // inches.
    const auto loaded = loadBoard(options->file, options->units == SystemeMesure::PiedsPouces);
    if (!loaded)
        return 2;
    PlancheStd& board = *loaded->board;
    // By default the station is half the board length in cm. A --station value is read in the
    // chosen units and converted to cm, and a bad value exits with 1. The station is used only by
    // the slices table.
    double station = board.getLongueur() / 2;
    try {
        if (!options->station.empty())
            station = Mesure::parse(options->station, options->units).cm();
    } catch (const UserError& e) {
        std::cerr << "marelune-cli: " << e.what() << "\n";
        return 1;
    }
    // The board is brought up to date for the shape-lines marks mode before any table is built
    // from it.
    board.ensure(DrawingMode::MarksShapeLines);

    std::vector<MarksTable> tables;
    // Tables always come in this order: outline, slices, shape lines. No --table means all three.
    if (options->table.empty() || options->table == "outline")
        tables.push_back(outlineMarks(board, options->units));
    if (options->table.empty() || options->table == "slices")
        tables.push_back(sliceMarks(board, station));
    if (options->table.empty() || options->table == "shapelines")
        tables.push_back(shapeLineMarks(board, options->units));

    // JSON output is a single array holding one object per table, followed by a newline.
    if (options->output == Output::Json) {
        JsonWriter json(std::cout);
        json.beginArray();
        for (const MarksTable& table : tables)
            writeJson(json, table, options->units);
        json.endArray();
        std::cout << "\n";
        return 0;
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // A blank line separates tables, so CSV for several tables has one header row per table.
        if (i > 0)
            std::cout << "\n";
        if (options->output == Output::Csv)
            printCsv(tables[i], options->units);
        else
            printText(tables[i], options->units);
    }
    return 0;
}

}  // namespace marelune::cli
