// The pictures of the design components and of the wire view, call by call, against the texts
// kept in tests/data/golden/: any change to what is drawn (a point, a pen, the order) shows up
// there. Rewrite them with MARELUNE_UPDATE_GOLDEN=1 when a change is meant, and review the diff.
#include "board/Composant.h"
#include "board/DisplayFlags.h"
#include "plans/BoardDrawing.h"
#include "plans/PlansFixtures.h"
#include "support/GoldenText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace marelune::test {
namespace {

std::string colourText(Colour c)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", unsigned(c));
    return text;
}

// One line per call: its kind, pen (style, width, colour) and brush, then its points or text.
std::string callsAsText(const RecordingDeviceContext& dc)
{
    static const char* const kinds[] = {"line", "polyline", "polygon", "ellipse", "rectangle", "text", "run"};
    std::string out;
    for (const Recorded& call : dc.calls) {
        out += kinds[call.kind];
        out += call.pen.style == PenStyle::Dotted ? " dotted " : " solid ";
        out += std::to_string(call.pen.width) + " " + colourText(call.pen.colour);
        out += " brush " + colourText(call.brush) + ":";
        for (const LogicalPoint& p : call.points)
            out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        if (!call.text.empty())
            out += " \"" + call.text + "\"";
        out += "\n";
    }
    return out;
}

TEST(GoldenDrawing, EachDesignComponentOfTheTemplate)
{
    struct Case {
        const char* golden;
        Composant component;
        ViewPreset preset;
    };
    const Case cases[] = {
        {"design-outline.txt", Composant::Outline, ViewPreset::Top},
        {"design-hull.txt", Composant::Hull, ViewPreset::Side},
        {"design-thickness.txt", Composant::Thickness, ViewPreset::Side},
        {"design-slices.txt", Composant::Slices, ViewPreset::Front},
    };
    for (const Case& c : cases) {
        auto board = loadedBoard("template.mrl");
        board->ensure(DrawingMode::Design);
        const Camera camera = fittedCamera(*board, c.preset);
        RecordingDeviceContext dc;
        dc.setPen(Pen{PenStyle::Solid, 0, 0x000000});
        BoardDrawing::draw(*board, dc, camera, DrawingMode::Design,
            {.mouseMode = MouseMode::Select, .displayFlags = DisplayFlags(c.component)});
        expectGolden(c.golden, callsAsText(dc));
    }
}

TEST(GoldenDrawing, WireViewOfTwoBoards)
{
    for (const char* name : {"template", "windsurf_v4"}) {
        auto board = loadedBoard(std::string(name) + ".mrl");
        board->ensure(DrawingMode::Wire);
        const Camera camera = fittedCamera(*board, ViewPreset::Perspective, DrawingMode::Wire);
        RecordingDeviceContext dc;
        dc.setPen(Pen{PenStyle::Solid, 0, 0x000000});
        const DisplayFlags withFittings = DisplayFlags::allComponents().with(Shown::Fittings);
        BoardDrawing::draw(*board, dc, camera, DrawingMode::Wire,
            {.mouseMode = MouseMode::Rotate, .displayFlags = withFittings});
        expectGolden(std::string("wire-") + name + ".txt", callsAsText(dc));
    }
}

}  // namespace
}  // namespace marelune::test
