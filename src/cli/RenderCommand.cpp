// `marelune-cli render FILE OUT.png [--mode 3..8] [--size WxH] [--view top|bottom|side|front|
// rear|perspective] [--oversample 1|2]`: the 3D view's picture of a board, drawn headless the way
// a freshly opened 3D view draws it (its light 150 cm above the target, the preset applied and the
// board fitted to the picture), and written as a PNG. Exit codes: 0 written, 1 a wrong use or an
// output that cannot be written, 2 a board file that does not load.
#include "cli/BoardLoading.h"
#include "cli/Commands.h"
#include "cli/GuiApplication.h"
#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "plans/BoardDrawing.h"
#include "plans/TurningBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "qt/BoardSmoothing.h"
#include "qt/QtDeviceContext.h"

#include <QImage>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>

namespace marelune::cli {

namespace {

constexpr double kLightDistance = 150;  // cm, as the 3D view places its light
// The same 96 pixels per inch sets the logical size of a pixel and the resolution stored in the
// PNG.
constexpr int kPixelsPerInch = 96;

struct RenderRequest {
    std::string board;
    std::string output;
    DrawingMode mode = DrawingMode::SolidSmoothed;
    int width = 800;
    int height = 600;
    ViewPreset preset = ViewPreset::Perspective;
    int oversample = 0;  // 0: none; 1 or 2: drawn that many times larger and smoothed
};

// The whole text must be the number: for "12ab", stoi uses 2 of 4 characters, so the result is
// nullopt. Text with no digits, or out of range, throws and also gives nullopt.
std::optional<int> wholeNumber(const std::string& text)
{
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? std::optional<int>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<RenderRequest> parse(const Arguments& args)
{
    static const std::map<std::string, ViewPreset> presets = {
        {"perspective", ViewPreset::Perspective}, {"top", ViewPreset::Top},   {"bottom", ViewPreset::Bottom},
        {"side", ViewPreset::Side},               {"front", ViewPreset::Front}, {"rear", ViewPreset::Rear}};
    RenderRequest request;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Bare words are collected as paths in order. Every option takes a value, so an option at
        // the very end fails the parse.
        if (!arg.starts_with("--")) {
            paths.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size())
            return std::nullopt;
        const std::string& value = args[++i];
        if (arg == "--mode") {
            const std::optional<int> mode = wholeNumber(value);
            // A number from 3 to 8 is cast directly to a DrawingMode.
            if (!mode || *mode < 3 || *mode > 8)
                return std::nullopt;
            request.mode = DrawingMode(*mode);
        } else if (arg == "--size") {
            // "1024x768" gives 1024 by 768. A text with no x, such as "1024", fails, and each side
            // must lie between 8 and 8192.
            const auto x = value.find('x');
            const std::optional<int> w = wholeNumber(value.substr(0, x));
            const std::optional<int> h = x == std::string::npos ? std::nullopt : wholeNumber(value.substr(x + 1));
            if (!w || !h || *w < 8 || *h < 8 || *w > 8192 || *h > 8192)
                return std::nullopt;
            request.width = *w;
            request.height = *h;
        } else if (arg == "--view") {
            const auto preset = presets.find(value);
            if (preset == presets.end())
                return std::nullopt;
            request.preset = preset->second;
        } else if (arg == "--oversample") {
            const std::optional<int> k = wholeNumber(value);
            if (!k || (*k != 1 && *k != 2))
                return std::nullopt;
            request.oversample = *k;
        } else {
            return std::nullopt;
        }
    }
    // Exactly two paths are needed: the board first, then the PNG.
    if (paths.size() != 2)
        return std::nullopt;
    request.board = paths[0];
    request.output = paths[1];
    return request;
}

QImage render(const RenderRequest& request, LoadedBoard& loaded)
{
    PlancheStd& board = *loaded.board;
    // The camera and the light are local copies, so the loaded scene itself is left unchanged.
    Camera camera = loaded.scene.camera;
    Eclairage light = loaded.scene.eclairage;
    // The light is placed 150 cm above the target before the preset is applied, and the preset
    // receives both that distance and the light.
    light.position = {camera.target.x, camera.target.y, kLightDistance};
    camera.applyPreset(request.preset, board.dimensionsBox(), kLightDistance, light);

    const double logicalPerPixel = kLogicalPerInch / kPixelsPerInch;
    ViewTransform& t = camera.transform;
    // The device size is given in logical units: a picture 800 pixels wide is 800 times
    // logicalPerPixel units wide.
    t.setDeviceSize(request.width * logicalPerPixel, request.height * logicalPerPixel, true);
    Point2d min;
    Point2d max;
    // The board's extent as the camera sees it is widened to the turning box and then fitted, so
    // the whole board fills the picture.
    board.viewExtent(camera, min, max, request.mode);
    widenToTurningBox(board, camera.target, min, max);
    t.fitExtent(min, max, false);

    // With --oversample 2 an 800x600 request is drawn at 1600x1200. With 1, k stays 1 and the
    // picture is only smoothed.
    const int k = std::max(request.oversample, 1);
    QImage image(request.width * k, request.height * k, QImage::Format_RGB32);
    // 96 / 0.0254 is about 3779.5, which rounds to 3780 dots per metre.
    const int dotsPerMetre = int(std::lround(kPixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    const Colour background = loaded.scene.background;
    image.fill(QColor(redOf(background), greenOf(background), blueOf(background)));
    {
        QtDeviceContext dc(image);
        dc.setBrush(background);
        // For a 24-bit colour, subtracting from 0xFFFFFF inverts each channel, so a black
        // background gets a white pen.
        dc.setPen(Pen{PenStyle::Solid, 0, 0xFFFFFF - background});
        // The transform is scaled up for the larger image before the clip box is read, and scaled
        // back down after drawing.
        t.scaleAll(k);
        t.clipRect = dc.clipBox();
        SilentProgress silent;
        board.ensure(request.mode, silent);
        // Every component is drawn, and the fittings are added to them.
        const DisplayFlags shown = DisplayFlags::allComponents().with(Shown::Fittings);
        BoardDrawing::draw(board, dc, camera, request.mode,
                           {.displayFlags = shown, .render = RenderOptions{light, &silent}});
        // The smoothing pass runs for both 1 and 2, but never without --oversample.
        if (request.oversample > 0)
            BoardSmoothing::run(board, dc, camera, request.mode, silent);
        t.scaleAll(1.0 / k);
    }
    // Shrinking drops pixels, as the 3D view does: the picture was smoothed before.
    return k > 1 ? image.scaled(request.width, request.height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 : image;
}

}  // namespace

int runRender(const Arguments& args)
{
    const std::optional<RenderRequest> request = parse(args);
    if (!request) {
        std::cerr << "Usage: marelune-cli render FILE OUT.png [--mode 3..8] [--size WxH]"
                     " [--view top|bottom|side|front|rear|perspective] [--oversample 1|2]\n";
        return 1;
    }
    // The application must exist before loading and rendering, and it stays alive until the
    // function returns.
    const auto application = guiApplication();

    auto loaded = loadBoard(request->board, false);
    if (!loaded)
        return 2;
    const QImage picture = render(*request, *loaded);
    // A PNG that cannot be saved is reported through the string table's missing-file message and
    // exits with 1.
    if (!picture.save(QString::fromStdString(request->output), "PNG")) {
        std::cerr << formatString(Str::FileMissing, {request->output}) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace marelune::cli
