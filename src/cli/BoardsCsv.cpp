// One CSV row per board file, from the board summary.
#include "cli/BoardsCsv.h"

#include "board/BoardSummary.h"
#include "board/PlancheStd.h"
#include "cli/BoardLoading.h"
#include "platform/UserError.h"

#include <cmath>
#include <cstdio>

namespace marelune::cli {

namespace {

// A measurement the board cannot take (NaN) leaves its cell empty.
std::string number(double v)
{
    if (std::isnan(v))
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// A column's unit: litres for the volume, cm^2 for the areas, cm for every length.
const char* unitOf(Measurement::Kind kind)
{
    switch (kind) {
    case Measurement::Kind::Volume:
        return " (l)";
    case Measurement::Kind::Area:
        return " (cm2)";
    case Measurement::Kind::Length:
        break;
    }
    return " (cm)";
}

}  // namespace

std::string BoardsCsv::field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    return quoted + "\"";
}

int BoardsCsv::write(std::ostream& out, const std::vector<std::string>& files, bool feetAndInches)
{
    // The summary's columns, read from an empty board: the list is the same for every board.
    const std::vector<Measurement> columns = BoardSummary::of(PlancheStd()).measurements;
    out << "file,name";
    for (const Measurement& m : columns)
        out << "," << field(m.caption(SystemeMesure::Cm) + unitOf(m.kind));
    out << ",error\r\n";

    int failed = 0;
    for (const std::string& file : files) {
        out << field(file) << ",";
        try {
            const BoardSummary summary = BoardSummary::of(*readBoard(file, feetAndInches).board);
            out << field(summary.nom);
            for (const Measurement& m : summary.measurements)
                out << "," << number(m.kind == Measurement::Kind::Volume ? m.value * 0.001 : m.value);
            out << ",\r\n";
        } catch (const UserError& error) {
            ++failed;
            out << std::string(columns.size(), ',') << "," << field(error.what()) << "\r\n";
        }
    }
    return failed;
}

}  // namespace marelune::cli
