// Every table, table entry, block and entity of an AC1015 file carries a handle (group 5, hex)
// and its owner's handle (group 330), and names its classes with subclass markers (group 100).
// The header's $HANDSEED, above every handle used, is known once the rest is written, so the
// header goes in front last.
#include "io/DxfSplineFile.h"

#include "io/DxfText.h"

#include <cstdio>
#include <ostream>

namespace marelune {

namespace {

// Tables and the root dictionary name this as their owner in group 330, meaning no object owns
// them.
constexpr const char* kNoOwner = "0";

// Upper-case hexadecimal without a prefix, as DXF handles are written: 26 becomes "1A".
std::string hex(unsigned n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", n);
    return text;
}

class SplineDrawing {
public:
    SplineDrawing(const std::vector<DxfSplineFile::Curve>& curves, ExportUnits units)
        : curves_(curves), units_(units)
    {
    }

    // body_ only grows, so the drawing is built by one call. The header is assembled last because
    // $HANDSEED must be the next unused handle, known only once every table, block, entity and
    // object has taken its own. With one curve, for example, the last handle taken is that of the
    // group dictionary, and next_ is one past it. The header is then placed in front of the body.
    std::string text()
    {
        tables();
        blocks();
        entities();
        objects();
        body_.pair(0, "EOF");
        DxfText header;
        header.pair(0, "SECTION").pair(2, "HEADER");
        header.pair(9, "$ACADVER").pair(1, "AC1015");
        header.pair(9, "$HANDSEED").pair(5, hex(next_));
        header.units(units_);
        header.pair(0, "ENDSEC");
        header.pair(0, "SECTION").pair(2, "CLASSES").pair(0, "ENDSEC");
        return header.str() + body_.str();
    }

private:
    // Handles are handed out in call order, starting at 1, so each object gets a distinct,
    // increasing handle.
    std::string handle() { return hex(next_++); }

    // Opens a table of `count` entries; its handle, which the entries name as their owner.
    std::string table(const char* name, int count)
    {
        // The table's handle is taken before its entries call entry(), so it is smaller than
        // theirs.
        const std::string h = handle();
        body_.pair(0, "TABLE").pair(2, name).pair(5, h).pair(330, kNoOwner).pair(100, "AcDbSymbolTable")
            .integer(70, count);
        return h;
    }

    // Starts an entry of a table: its type, handle, owner and subclass markers.
    void entry(const char* type, const std::string& owner, const char* subclass, int handleCode = 5)
    {
        body_.pair(0, type).pair(handleCode, handle()).pair(330, owner).pair(100, "AcDbSymbolTableRecord")
            .pair(100, subclass);
    }

    void lineType(const std::string& owner, const char* name, const char* description)
    {
        entry("LTYPE", owner, "AcDbLinetypeTableRecord");
        body_.pair(2, name).integer(70, 0).pair(3, description).integer(72, 65).integer(73, 0).number(40, 0);
    }

    void layer(const std::string& owner, const std::string& name, int colour)
    {
        entry("LAYER", owner, "AcDbLayerTableRecord");
        body_.pair(2, name).integer(70, 0).integer(62, colour).pair(6, "Continuous");
    }

    void tables()
    {
        body_.pair(0, "SECTION").pair(2, "TABLES");
        table("VPORT", 0);
        body_.pair(0, "ENDTAB");

        std::string owner = table("LTYPE", 3);
        lineType(owner, "ByBlock", "");
        lineType(owner, "ByLayer", "");
        lineType(owner, "Continuous", "Solid line");
        body_.pair(0, "ENDTAB");

        // One layer per curve plus layer "0". A curve whose chain has no pieces still gets its
        // layer here, even though spline() writes no entity for it.
        owner = table("LAYER", int(curves_.size()) + 1);
        layer(owner, "0", 7);
        // The eighth curve (i = 7) wraps back to colour 1.
        for (std::size_t i = 0; i < curves_.size(); ++i)  // colours 1..7 in turn, 7 being black on white
            layer(owner, curves_[i].layer, int(i % 7) + 1);
        body_.pair(0, "ENDTAB");

        owner = table("STYLE", 1);
        entry("STYLE", owner, "AcDbTextStyleTableRecord");
        body_.pair(2, "Standard").integer(70, 0).number(40, 0).number(41, 1).number(50, 0).integer(71, 0)
            .number(42, 2.5).pair(3, "txt").pair(4, "");
        body_.pair(0, "ENDTAB");

        table("VIEW", 0);
        body_.pair(0, "ENDTAB");
        table("UCS", 0);
        body_.pair(0, "ENDTAB");

        owner = table("APPID", 1);
        entry("APPID", owner, "AcDbRegAppTableRecord");
        body_.pair(2, "ACAD").integer(70, 0);
        body_.pair(0, "ENDTAB");

        owner = table("DIMSTYLE", 1);
        body_.pair(100, "AcDbDimStyleTable");
        // This subclass marker belongs to the table itself and must come between the table head
        // and its entry.
        entry("DIMSTYLE", owner, "AcDbDimStyleTableRecord", 105);
        body_.pair(2, "Standard").integer(70, 0);
        body_.pair(0, "ENDTAB");

        owner = table("BLOCK_RECORD", 2);
        // These two handles are kept because blocks() uses them as owners and spline() uses model
        // space as the owner of every entity. tables() must therefore run before blocks() and
        // entities().
        modelSpace_ = handle();
        paperSpace_ = handle();
        for (const auto& [h, name] : {std::pair{modelSpace_, "*Model_Space"}, std::pair{paperSpace_, "*Paper_Space"}})
            body_.pair(0, "BLOCK_RECORD").pair(5, h).pair(330, owner).pair(100, "AcDbSymbolTableRecord")
                .pair(100, "AcDbBlockTableRecord").pair(2, name);
        body_.pair(0, "ENDTAB");
        body_.pair(0, "ENDSEC");
    }

    void blocks()
    {
        body_.pair(0, "SECTION").pair(2, "BLOCKS");
        // Each space gets a BLOCK and an ENDBLK, each with its own handle, both owned by that
        // space's block record.
        for (const bool paper : {false, true}) {
            const std::string& owner = paper ? paperSpace_ : modelSpace_;
            const char* name = paper ? "*Paper_Space" : "*Model_Space";
            body_.pair(0, "BLOCK").pair(5, handle()).pair(330, owner).pair(100, "AcDbEntity");
            // Only the paper-space block carries group 67 set to 1.
            if (paper)
                body_.integer(67, 1);
            body_.pair(8, "0").pair(100, "AcDbBlockBegin").pair(2, name).integer(70, 0).number(10, 0).number(20, 0)
                .number(30, 0).pair(3, name).pair(1, "");
            body_.pair(0, "ENDBLK").pair(5, handle()).pair(330, owner).pair(100, "AcDbEntity");
            if (paper)
                body_.integer(67, 1);
            body_.pair(8, "0").pair(100, "AcDbBlockEnd");
        }
        body_.pair(0, "ENDSEC");
    }

    // A chain of n cubic pieces as a clamped B-spline of degree 3: the 3n + 1 points and handles
    // as control points, the knots 0 0 0 0, 1 1 1, ..., n - 1 thrice, n n n n.
    void spline(const DxfSplineFile::Curve& curve)
    {
        const std::vector<CubicSegment> pieces = segmentsOf(curve.chain);
        // An empty chain writes no entity.
        if (pieces.empty())
            return;
        const int n = int(pieces.size());
        body_.pair(0, "SPLINE").pair(5, handle()).pair(330, modelSpace_).pair(100, "AcDbEntity")
            .pair(8, curve.layer).pair(100, "AcDbSpline");
        // The extrusion direction is +z; the spline lies flat in the drawing plane.
        body_.number(210, 0).number(220, 0).number(230, 1);
        // Groups 72 and 73 must match what the loops below write. For n = 2 the knots are 0 0 0 0
        // 1 1 1 2 2 2 2 (11 = 3·2 + 5), and the control points are p0 followed by three points per
        // piece (7 = 3·2 + 1).
        body_.integer(70, 8).integer(71, 3).integer(72, 3 * n + 5).integer(73, 3 * n + 1).integer(74, 0);
        for (int i = 0; i <= n; ++i)
            for (int k = 0; k < (i == 0 || i == n ? 4 : 3); ++k)
                body_.number(40, i);
        const auto point = [this](const Point2d& p) { body_.number(10, p.x).number(20, p.y).number(30, 0); };
        // Each piece after the first starts where the one before ended, so only the first piece's
        // p0 is written.
        point(pieces.front().p0);
        for (const CubicSegment& piece : pieces) {
            point(piece.p1);
            point(piece.p2);
            point(piece.p3);
        }
    }

    void entities()
    {
        body_.pair(0, "SECTION").pair(2, "ENTITIES");
        for (const DxfSplineFile::Curve& curve : curves_)
            spline(curve);
        body_.pair(0, "ENDSEC");
    }

    // The root dictionary, holding the groups' dictionary, which every AC1015 file has.
    void objects()
    {
        // Both handles are taken before writing, because the root must name the group dictionary's
        // handle in its 350 entry.
        const std::string root = handle(), groups = handle();
        body_.pair(0, "SECTION").pair(2, "OBJECTS");
        body_.pair(0, "DICTIONARY").pair(5, root).pair(330, kNoOwner).pair(100, "AcDbDictionary").integer(281, 1)
            .pair(3, "ACAD_GROUP").pair(350, groups);
        body_.pair(0, "DICTIONARY").pair(5, groups).pair(330, root).pair(100, "AcDbDictionary").integer(281, 1);
        body_.pair(0, "ENDSEC");
    }

    const std::vector<DxfSplineFile::Curve>& curves_;
    ExportUnits units_;
    DxfText body_;
    unsigned next_ = 1;
    std::string modelSpace_, paperSpace_;
};

}  // namespace

// The whole drawing is built in memory and then written in one call.
void DxfSplineFile::write(std::ostream& file, const std::vector<Curve>& curves, ExportUnits units)
{
    const std::string text = SplineDrawing(curves, units).text();
    file.write(text.data(), std::streamsize(text.size()));
}

}  // namespace marelune
