// A drawing surface that keeps the calls made on it, so that a test can assert what was drawn
// (a line from here to there in this pen) without looking at pixels. Pixels live in a plain
// array so that the renderer's reads and writes can be checked too.
#pragma once

#include "platform/DeviceContext.h"

#include <string>
#include <vector>

namespace marelune::test {

// One entry per drawing call, holding the pen and brush in force when the call was made.
struct Recorded {
    enum Kind { Line, Polyline, Polygon, Ellipse, Rectangle, Text, Run } kind;
    // Text keeps its one anchor point, Polyline and Polygon every point passed, and Run its two
    // ends in pixels rather than logical units.
    std::vector<LogicalPoint> points;  // Line: from, to; Ellipse and Rectangle: (left, top), (right, bottom)
    Pen pen;
    // For a Run this holds the run's own colour, not the current brush.
    Colour brush = 0;
    std::string text;
};

class RecordingDeviceContext : public DeviceContext {
public:
    // Every pixel starts white. At the default 254 pixels per inch one pixel is one logical unit;
    // at 127 a 10-pixel distance becomes 20 units.
    explicit RecordingDeviceContext(int widthPx = 200, int heightPx = 100, int pixelsPerInch = 254)
        : width_(widthPx), height_(heightPx), ppi_(pixelsPerInch), pixels_(std::size_t(widthPx * heightPx), 0xFFFFFF)
    {
    }

    std::vector<Recorded> calls;

    // Copies of the recorded calls of one kind, in the order they were made.
    std::vector<Recorded> of(Recorded::Kind kind) const
    {
        std::vector<Recorded> out;
        for (const auto& c : calls)
            if (c.kind == kind)
                out.push_back(c);
        return out;
    }

    void setPen(const Pen& pen) override { pen_ = pen; }
    Pen pen() const override { return pen_; }
    void setBrush(Colour colour) override { brush_ = colour; }
    Colour brush() const override { return brush_; }
    void setFont(const Font& font) override { font_ = font; }
    Font font() const override { return font_; }
    // Text colour and alignment are not recorded, so a test cannot assert them.
    void setTextColour(Colour) override {}
    void setTextAlign(TextAlign) override {}

    // Every character is 10 x 20 logical units.
    void textOut(int x, int y, std::string_view utf8) override
    {
        calls.push_back({Recorded::Text, {{x, y}}, pen_, brush_, std::string(utf8)});
    }
    // size() counts UTF-8 bytes, so a two-byte character such as é measures 20 units wide, not 10.
    LogicalSize textExtent(std::string_view utf8) const override { return {int(utf8.size()) * 10, 20}; }

    // Only sets the current position; nothing is recorded until lineTo, which records the segment
    // and then moves the position to its end.
    void moveTo(int x, int y) override { at_ = {x, y}; }
    void lineTo(int x, int y) override
    {
        calls.push_back({Recorded::Line, {at_, {x, y}}, pen_, brush_, {}});
        at_ = {x, y};
    }
    void polyline(std::span<const LogicalPoint> points) override
    {
        calls.push_back({Recorded::Polyline, {points.begin(), points.end()}, pen_, brush_, {}});
    }
    void polygon(std::span<const LogicalPoint> points) override
    {
        calls.push_back({Recorded::Polygon, {points.begin(), points.end()}, pen_, brush_, {}});
    }
    void ellipse(const LogicalRect& r) override
    {
        calls.push_back({Recorded::Ellipse, {{r.left, r.top}, {r.right, r.bottom}}, pen_, brush_, {}});
    }
    void rectangle(const LogicalRect& r) override
    {
        calls.push_back({Recorded::Rectangle, {{r.left, r.top}, {r.right, r.bottom}}, pen_, brush_, {}});
    }

    // Reads outside the surface give 0 and writes outside it are dropped.
    Colour pixel(int px, int py) const override { return inside(px, py) ? pixels_[index(px, py)] : 0; }
    void setPixel(int px, int py, Colour colour) override
    {
        if (inside(px, py))
            pixels_[index(px, py)] = colour;
    }
    // Both ends are inclusive, so px0 == px1 fills one pixel; a run with px0 > px1 is still
    // recorded but paints nothing.
    void horizontalRun(int px0, int px1, int py, Colour colour) override
    {
        calls.push_back({Recorded::Run, {{px0, py}, {px1, py}}, pen_, colour, {}});
        for (int px = px0; px <= px1; ++px)
            setPixel(px, py, colour);
    }

    // Logical y runs negative downwards: at 254 ppi the default 200 x 100 surface clips to {0, 0,
    // 200, -100}, and device pixel (3, 4) maps to (3, -4).
    LogicalRect clipBox() const override { return {0, 0, toLogical(width_), -toLogical(height_)}; }
    LogicalPoint deviceToLogical(int px, int py) const override { return {toLogical(px), -toLogical(py)}; }
    int pixelsPerInchX() const override { return ppi_; }
    int pixelsPerInchY() const override { return ppi_; }
    bool isPrinter() const override { return printer; }
    // Unlike clipBox, the page height here is positive.
    LogicalSize pageSize() const override { return {toLogical(width_), toLogical(height_)}; }

    // Tests set this to send the renderer down its printer path.
    bool printer = false;

private:
    // 254 logical units per inch, so one unit is a tenth of a millimetre; integer division
    // truncates, so 1 pixel at 300 ppi is 0 units.
    int toLogical(int px) const { return px * 254 / ppi_; }
    bool inside(int px, int py) const { return px >= 0 && py >= 0 && px < width_ && py < height_; }
    // Row-major: row py starts at py * width_.
    std::size_t index(int px, int py) const { return std::size_t(py * width_ + px); }

    int width_;
    int height_;
    int ppi_;
    std::vector<Colour> pixels_;
    Pen pen_;
    Colour brush_ = 0xFFFFFF;
    Font font_;
    LogicalPoint at_;
};

}  // namespace marelune::test
