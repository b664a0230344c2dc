// The drawing surface every picture of a board goes through: the screen's back buffer, a printed
// page, a PDF or PNG file, or a recording in the tests. Coordinates are logical units of 0.1 mm
// with y pointing up: the top edge of the area is y = 0 and its bottom edge y = -height.
// Pixel operations (read, write, runs) work in device pixels, for the software renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace marelune {

// 0x00BBGGRR, as stored in board files.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return Colour(red & 0xff) | Colour(green & 0xff) << 8 | Colour(blue & 0xff) << 16;
}
// Not a colour (the top byte of a colour is zero): in a row of pixels, "leave this one as it is".
constexpr Colour kKeepPixel = 0xFFFFFFFF;

// A colour as an opaque pixel of a picture in memory (0xFFRRGGBB): red and blue change places.
constexpr std::uint32_t memoryPixel(Colour c)
{
    return 0xFF000000 | (c & 0xFF00) | (c >> 16 & 0xFF) | (c & 0xFF) << 16;
}

constexpr int redOf(Colour c) { return int(c & 0xff); }
constexpr int greenOf(Colour c) { return int(c >> 8 & 0xff); }
constexpr int blueOf(Colour c) { return int(c >> 16 & 0xff); }

// Logical units in an inch (25.4 mm of 0.1 mm), to and from device pixels and typographic points.
constexpr double kLogicalPerInch = 254.0;

struct LogicalPoint {
    int x = 0;
    int y = 0;
    bool operator==(const LogicalPoint&) const = default;
};

struct LogicalSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const LogicalSize&) const = default;
};

// Pixels 0xAARRGGBB in memory, `height` rows of `width`, row py starting `stride` pixels after
// row py - 1. The renderer writes opaque pixels (memoryPixel) and reads red, green and blue.
struct PixelMemory {
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    std::uint32_t* row(int py) const { return pixels + py * stride; }
};

// left < right; top > bottom in the y-up logical frame.
struct LogicalRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const LogicalRect&) const = default;
};

enum class PenStyle { Solid, Dotted, Dashed };

// width 0 is the thinnest line the device can draw (one pixel), whatever the scale.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0;  // logical units
    Colour colour = 0;
    bool operator==(const Pen&) const = default;
};

struct Font {
    std::string face = "Arial";
    double pointSize = 10;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// Where the reference point given to textOut sits on the text: one horizontal and one vertical
// place, written `AlignCentre | AlignBaseline`.
enum class HorizontalAlign : int { Left, Right, Centre };
enum class VerticalAlign : int { Top, Bottom, Baseline };

struct TextAlign {
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool operator==(const TextAlign&) const = default;
};

constexpr TextAlign operator|(HorizontalAlign h, VerticalAlign v) { return {h, v}; }

inline constexpr HorizontalAlign AlignLeft = HorizontalAlign::Left;
inline constexpr HorizontalAlign AlignRight = HorizontalAlign::Right;
inline constexpr HorizontalAlign AlignCentre = HorizontalAlign::Centre;
inline constexpr VerticalAlign AlignTop = VerticalAlign::Top;
inline constexpr VerticalAlign AlignBottom = VerticalAlign::Bottom;
inline constexpr VerticalAlign AlignBaseline = VerticalAlign::Baseline;

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    virtual void setPen(const Pen& pen) = 0;
    virtual Pen pen() const = 0;
    virtual void setBrush(Colour colour) = 0;  // solid fill of polygons, ellipses and rectangles
    virtual Colour brush() const = 0;
    virtual void setFont(const Font& font) = 0;
    virtual Font font() const = 0;
    virtual void setTextColour(Colour colour) = 0;
    virtual void setTextAlign(TextAlign align) = 0;

    virtual void textOut(int x, int y, std::string_view utf8) = 0;
    virtual LogicalSize textExtent(std::string_view utf8) const = 0;

    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual void polyline(std::span<const LogicalPoint> points) = 0;
    virtual void polygon(std::span<const LogicalPoint> points) = 0;  // filled with the brush, edged with the pen
    virtual void ellipse(const LogicalRect& box) = 0;
    virtual void rectangle(const LogicalRect& box) = 0;

    // Device pixels, (0, 0) at the top-left of the area.
    virtual Colour pixel(int px, int py) const = 0;
    virtual void setPixel(int px, int py, Colour colour) = 0;
    virtual void horizontalRun(int px0, int px1, int py, Colour colour) = 0;  // px0 <= px <= px1
    // Whole rows for the renderer's canvas and smoothing filter: pixels px0 .. px0 + size - 1 of
    // row py. Written entries equal to kKeepPixel leave their pixel as it is. These go through
    // pixel() and horizontalRun() (one run per stretch of equal colour); a device that holds its
    // pixels in memory does better.
    virtual void readRow(int px0, int py, std::span<Colour> out) const;
    virtual void writeRow(int px0, int py, std::span<const Colour> colours);
    // The picture's own pixels where the renderer may read and write them in memory, several
    // threads at once on rows of their own, and get what the device would have drawn; none where
    // pixels go through a shared painter (paper, a clip, a transform).
    virtual std::optional<PixelMemory> pixelMemory() { return std::nullopt; }

    virtual LogicalRect clipBox() const = 0;
    virtual LogicalPoint deviceToLogical(int px, int py) const = 0;
    virtual int pixelsPerInchX() const = 0;
    virtual int pixelsPerInchY() const = 0;
    virtual bool isPrinter() const = 0;
    virtual LogicalSize pageSize() const = 0;  // the printable area, logical units
};

// Selects a pen for the lifetime of the scope and puts the previous one back.
class PenScope {
public:
    PenScope(DeviceContext& dc, const Pen& pen) : dc_(dc), previous_(dc.pen()) { dc.setPen(pen); }
    ~PenScope() { dc_.setPen(previous_); }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    DeviceContext& dc_;
    Pen previous_;
};

// Selects a brush for the lifetime of the scope and puts the previous one back.
class BrushScope {
public:
    BrushScope(DeviceContext& dc, Colour colour) : dc_(dc), previous_(dc.brush()) { dc.setBrush(colour); }
    ~BrushScope() { dc_.setBrush(previous_); }
    BrushScope(const BrushScope&) = delete;
    BrushScope& operator=(const BrushScope&) = delete;

private:
    DeviceContext& dc_;
    Colour previous_;
};

// Selects a font for the lifetime of the scope and puts the previous one back.
class FontScope {
public:
    FontScope(DeviceContext& dc, const Font& font) : dc_(dc), previous_(dc.font()) { dc.setFont(font); }
    ~FontScope() { dc_.setFont(previous_); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    DeviceContext& dc_;
    Font previous_;
};

}  // namespace marelune
