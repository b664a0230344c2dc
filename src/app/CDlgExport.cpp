// The fine mesh, when asked for, is built for the export only: the board then goes back to the
// resolution its views were using.
#include "app/CDlgExport.h"

#include "views/CMareluneDoc.h"
#include "views/UserPrompts.h"
#include "board/PlancheStd.h"
#include "io/AtomicFile.h"
#include "io/BoardExport.h"
#include "io/BrdExport.h"
#include "platform/UserError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>

#include <sstream>

namespace marelune {

namespace {

// The labels and filters are in English, translated where they are shown.
struct FormatChoice {
    ExportFormat format;
    const char* label;
    const char* extension;
    const char* filter;
};

// The combo box rows are added in this order and its index reads back into this array, so both
// must stay in step; the filters use the "description|pattern||" form handed to the save dialog.
const FormatChoice kFormats[] = {
    {ExportFormat::Stl, QT_TRANSLATE_NOOP("marelune::CDlgExport", "STL mesh (CNC, CAM)"), "stl",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "STL files (*.stl)|*.stl||")},
    {ExportFormat::Obj, QT_TRANSLATE_NOOP("marelune::CDlgExport", "OBJ mesh with normals"), "obj",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "OBJ files (*.obj)|*.obj||")},
    {ExportFormat::Dxf, QT_TRANSLATE_NOOP("marelune::CDlgExport", "DXF drawing (CAD)"), "dxf",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "DXF files (*.dxf)|*.dxf||")},
    {ExportFormat::Vrml, QT_TRANSLATE_NOOP("marelune::CDlgExport", "VRML model (cm)"), "wrl",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "VRML files (*.wrl)|*.wrl||")},
    {ExportFormat::Brd, QT_TRANSLATE_NOOP("marelune::CDlgExport", ".brd board for the shop (cm)"), "brd",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "Board files (*.brd)|*.brd||")},
    {ExportFormat::GCode, QT_TRANSLATE_NOOP("marelune::CDlgExport", "G-code cut file: foam cutter, router (mm)"), "nc",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "G-code files (*.nc)|*.nc;*.ngc;*.gcode||")},
};
// Indexed by the units combo box row, in the order the rows are added.
constexpr ExportUnits kUnits[] = {ExportUnits::Mm, ExportUnits::Cm, ExportUnits::In};

struct CurveChoice {
    CurveSet curves;
    const char* label;
};

// Indexed by the lines combo box row.
const CurveChoice kCurves[] = {
    {CurveSet::All, QT_TRANSLATE_NOOP("marelune::CDlgExport", "Whole board")},
    {CurveSet::Outline, QT_TRANSLATE_NOOP("marelune::CDlgExport", "Outline")},
    {CurveSet::Profile, QT_TRANSLATE_NOOP("marelune::CDlgExport", "Rocker and deck profile")},
    {CurveSet::Slices, QT_TRANSLATE_NOOP("marelune::CDlgExport", "Slices")},
};

struct CutChoice {
    CutShape shape;
    const char* label;
};

// Indexed by the cut combo box row.
const CutChoice kCuts[] = {
    {CutShape::Outline, "Outline: the whole plan shape"},
    {CutShape::Profile, "Profile: the bottom and the deck"},
};

QString leftOutText(const BrdExport::LeftOut& left)
{
    // With neither flag set the decoration sentence is returned, but the note is then kept hidden
    // because left.any() is false.
    if (left.fittings && left.decoration)
        return CDlgExport::tr("A .brd file has no place for this board's fittings and decoration: they are left out.");
    if (left.fittings)
        return CDlgExport::tr("A .brd file has no place for this board's fittings: they are left out.");
    return CDlgExport::tr("A .brd file has no place for this board's decoration: it is left out.");
}

}  // namespace

CDlgExport::CDlgExport(const CMareluneDoc& doc, QWidget* parent)
    : QDialog(parent),
      format_(new QComboBox(this)),
      units_(new QComboBox(this)),
      fine_(new QCheckBox(tr("Fine mesh (three times as many points)"), this)),
      curves_(new QComboBox(this)),
      splines_(new QCheckBox(tr("True curves (splines) instead of polylines"), this)),
      cut_(new QComboBox(this)),
      kerf_(new QDoubleSpinBox(this)),
      feed_(new QDoubleSpinBox(this)),
      leftOut_(new QLabel(this))
{
    setWindowTitle(tr("Export"));
    for (const FormatChoice& f : kFormats)
        format_->addItem(tr(f.label));
    for (ExportUnits u : kUnits)
        units_->addItem(QString::fromLatin1(unitName(u).data(), qsizetype(unitName(u).size())));
    for (const CurveChoice& c : kCurves)
        curves_->addItem(tr(c.label));
    for (const CutChoice& c : kCuts)
        cut_->addItem(tr(c.label));
    // A default CutOptions seeds the kerf and the feed; the spin boxes clamp typed values to
    // 0..kMaxKerf and 1..kMaxFeed.
    const CutOptions defaults;
    kerf_->setRange(0, CutOptions::kMaxKerf);
    kerf_->setDecimals(2);
    kerf_->setSingleStep(0.1);
    kerf_->setSuffix(tr(" mm"));
    kerf_->setValue(defaults.kerf);
    feed_->setRange(1, CutOptions::kMaxFeed);
    feed_->setDecimals(0);
    feed_->setSingleStep(10);
    feed_->setSuffix(tr(" mm/min"));
    feed_->setValue(defaults.feed);
    // What a .brd file cannot hold is worked out once, when the dialog opens.
    const BrdExport::LeftOut left = BrdExport::leftOut(doc.board());
    leftOut_->setText(leftOutText(left));
    leftOut_->setWordWrap(true);

    // The unit is a mesh's or a drawing's to choose; the resolution only matters to the meshes and
    // the model; the lines and splines are a drawing's; the cut's settings a cut file's.
    const auto showFormat = [this, left](int index) {
        // The combo box index selects the format from kFormats.
        const ExportFormat format = kFormats[index].format;
        units_->setEnabled(takesUnits(format));
        // The fine mesh applies to STL, OBJ and VRML only.
        fine_->setEnabled(format == ExportFormat::Stl || format == ExportFormat::Obj || format == ExportFormat::Vrml);
        curves_->setEnabled(holdsCurveSets(format));
        splines_->setEnabled(holdsCurveSets(format));
        for (QWidget* w : {static_cast<QWidget*>(cut_), static_cast<QWidget*>(kerf_), static_cast<QWidget*>(feed_)})
            w->setEnabled(format == ExportFormat::GCode);
        leftOut_->setVisible(format == ExportFormat::Brd && left.any());
        // The dialog grows or shrinks as the note is shown or hidden.
        adjustSize();  // room for the note, or none
    };
    // Connected first, then called once by hand so the rows start in the state of the format first
    // selected.
    connect(format_, &QComboBox::currentIndexChanged, this, showFormat);
    showFormat(format_->currentIndex());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Format"), format_);
    form->addRow(tr("Units"), units_);
    form->addRow(fine_);
    form->addRow(tr("Lines"), curves_);
    form->addRow(splines_);
    form->addRow(tr("Cut"), cut_);
    form->addRow(tr("Kerf"), kerf_);
    form->addRow(tr("Feed"), feed_);
    form->addRow(leftOut_);
    form->addRow(buttons);
}

bool CDlgExport::exportTo(CMareluneDoc& doc, const QString& path)
{
    PlancheStd& board = doc.editedBoard();
    const bool wasFine = board.isFineMode();
    // A checked box counts only while the chosen format enables it.
    const bool fine = fine_->isEnabled() && fine_->isChecked();
    // The mesh level is switched only when it differs, and switched back as soon as the stream is
    // built, before the file is written, so a failed write leaves the board at the resolution its
    // views use.
    if (fine != wasFine)
        board.setMeshLevel(fine);
    ExportOptions options;
    // The unit row is read whatever its enabled state.
    options.units = kUnits[units_->currentIndex()];
    // With the lines row disabled, options.curves keeps the ExportOptions default.
    if (curves_->isEnabled())
        options.curves = kCurves[curves_->currentIndex()].curves;
    options.splines = splines_->isEnabled() && splines_->isChecked();
    // The cut settings are filled for every format; only the G-code rows are enabled.
    options.cut = {kCuts[cut_->currentIndex()].shape, kerf_->value(), feed_->value()};
    // The whole export is built in memory, then written in one call.
    std::ostringstream out(std::ios::binary);
    exportBoard(board, kFormats[format_->currentIndex()].format, options, out);
    if (fine != wasFine)
        board.setMeshLevel(wasFine);
    try {
        // Only a UserError is caught and shown; any other exception leaves this method.
        AtomicFile::replace(path.toStdString(), out.view());
    } catch (const UserError& error) {
        doc.prompts().message(this, UserPrompts::Icon::Error, QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

void CDlgExport::run(CMareluneDoc& doc, QWidget* owner)
{
    CDlgExport dialog(doc, owner);
    // A cancelled dialog leaves the board and the disk untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FormatChoice& choice = kFormats[dialog.format_->currentIndex()];
    // The suggested name keeps everything before the last suffix: "my.board.mrl" gives "my.board",
    // then ".stl" is added; an unsaved document uses its title.
    const QString base = doc.path().isEmpty() ? doc.title() : QFileInfo(doc.path()).completeBaseName();
    const QString path = doc.prompts().saveFileName(
        owner, base + QLatin1Char('.') + QLatin1String(choice.extension), tr(choice.filter));
    // An empty path means the file dialog was cancelled; a failed write has already been reported,
    // so the result is not needed here.
    if (!path.isEmpty())
        dialog.exportTo(doc, path);
}

}  // namespace marelune
