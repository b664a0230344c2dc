// `marelune-cli scale IN OUT [--length CM] [--width CM] [--thickness CM] [--volume L]
// [--thickness-only] [--scale-rocker]`: the board of IN taken to a new size and written to OUT as
// a board file. Each dimension given is reached exactly and the others stay; a volume is reached
// within 0.05 l by scaling the width and the thickness together, or the thickness alone with
// --thickness-only, after the length when one is given too. The rocker keeps its heights unless
// --scale-rocker makes it follow the length. Exit codes: 0 written, 1 a wrong use, a target that
// cannot be reached or an output that cannot be written, 2 a board file that does not load.
#include "board/BoardScaling.h"
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "io/BoardFile.h"
#include "platform/UserError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

namespace marelune::cli {

namespace {

struct ScaleOptions {
    std::string input;
    std::string output;
    std::optional<double> length, width, thickness;  // cm
    std::optional<double> volume;                     // litres
    bool thicknessOnly = false;
    bool scaleRocker = false;
};

// A positive number of the "C" convention, nothing after it.
std::optional<double> positive(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

std::optional<ScaleOptions> parseOptions(const Arguments& args)
{
    ScaleOptions options;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<double>* target = arg == "--length"      ? &options.length
                                        : arg == "--width"     ? &options.width
                                        : arg == "--thickness" ? &options.thickness
                                        : arg == "--volume"    ? &options.volume
                                                               : nullptr;
        if (target) {
            if (i + 1 >= args.size() || !(*target = positive(args[++i])))
                return std::nullopt;
        } else if (arg == "--thickness-only") {
            options.thicknessOnly = true;
        } else if (arg == "--scale-rocker") {
            options.scaleRocker = true;
        } else if (!arg.starts_with("--")) {
            files.push_back(arg);
        } else {
            return std::nullopt;
        }
    }
    const bool anyTarget = options.length || options.width || options.thickness || options.volume;
    // A volume is reached by scaling the width and the thickness: they cannot be given as well.
    const bool conflicting = options.volume && (options.width || options.thickness);
    if (files.size() != 2 || !anyTarget || conflicting || (options.thicknessOnly && !options.volume))
        return std::nullopt;
    options.input = files[0];
    options.output = files[1];
    return options;
}

// new / old, for a dimension the board has.
double factor(std::optional<double> wanted, double current, const char* name)
{
    if (!wanted)
        return 1;
    if (!(current > 0))
        throw UserError(std::string("The board has no ") + name + " to scale.");
    return *wanted / current;
}

}  // namespace

int runScale(const Arguments& args)
{
    const auto options = parseOptions(args);
    if (!options) {
        std::cerr << "Usage: marelune-cli scale IN OUT [--length CM] [--width CM] [--thickness CM] [--volume L]\n"
                     "                          [--thickness-only] [--scale-rocker]\n"
                     "       (--volume goes with --length only; --thickness-only with --volume)\n";
        return 1;
    }
    std::optional<LoadedBoard> loaded = loadBoard(options->input, false, Warnings::Shown, false);
    if (!loaded)
        return 2;
    PlancheStd& board = *loaded->board;
    try {
        const BoardContents contents = board.contents();
        ScaleFactors k{factor(options->length, board.getLongueur(), "length"),
                       factor(options->width, board.getLargeur(), "width"),
                       factor(options->thickness, board.getEpaisseur(), "thickness"), options->scaleRocker};
        if (options->volume)
            k = factorsForVolume(contents, k, *options->volume * 1000,
                                 options->thicknessOnly ? VolumeScaling::ThicknessOnly : VolumeScaling::WidthAndThickness);
        board.takeContents(scaledContents(contents, k));
        board.recompute(Recompute::Sections);
        // Written into another folder, a relative decoration name still finds its image.
        board.keepDecorationFoundFrom(options->output);
        BoardFile::save(options->output, board, loaded->scene);
    } catch (const UserError& error) {
        std::cerr << "marelune-cli: " << error.what() << "\n";
        return 1;
    }
    std::printf("%.2f x %.2f x %.2f cm, %.2f l, written to %s\n", board.getLongueur(), board.getLargeur(),
                board.getEpaisseur(), board.getVolume() * 0.001, options->output.c_str());
    return 0;
}

}  // namespace marelune::cli
