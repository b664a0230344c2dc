// The fine mesh, when asked for, is built for the export only: the board then goes back to the
// resolution its views were using.
#include "app/CDlgExport.h"

#include "views/CMareluneDoc.h"
#include "views/UserPrompts.h"
#include "board/PlancheStd.h"
#include "io/AtomicFile.h"
#include "io/BoardExport.h"
#include "platform/UserError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>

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

const FormatChoice kFormats[] = {
    {ExportFormat::Stl, QT_TRANSLATE_NOOP("marelune::CDlgExport", "STL mesh (CNC, CAM)"), "stl",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "STL files (*.stl)|*.stl||")},
    {ExportFormat::Obj, QT_TRANSLATE_NOOP("marelune::CDlgExport", "OBJ mesh with normals"), "obj",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "OBJ files (*.obj)|*.obj||")},
    {ExportFormat::Dxf, QT_TRANSLATE_NOOP("marelune::CDlgExport", "DXF drawing (CAD)"), "dxf",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "DXF files (*.dxf)|*.dxf||")},
    {ExportFormat::Vrml, QT_TRANSLATE_NOOP("marelune::CDlgExport", "VRML model (cm)"), "wrl",
     QT_TRANSLATE_NOOP("marelune::CDlgExport", "VRML files (*.wrl)|*.wrl||")},
};
constexpr ExportUnits kUnits[] = {ExportUnits::Mm, ExportUnits::Cm, ExportUnits::In};

struct CurveChoice {
    CurveSet curves;
    const char* label;
};

const CurveChoice kCurves[] = {
    {CurveSet::All, QT_TRANSLATE_NOOP("marelune::CDlgExport", "Whole board")},
    {CurveSet::Outline, QT_TRANSLATE_NOOP("marelune::CDlgExport", "Outline")},
    {CurveSet::Profile, QT_TRANSLATE_NOOP("marelune::CDlgExport", "Rocker and deck profile")},
    {CurveSet::Slices, QT_TRANSLATE_NOOP("marelune::CDlgExport", "Slices")},
};

}  // namespace

CDlgExport::CDlgExport(QWidget* parent) : QDialog(parent), format_(new QComboBox(this)), units_(new QComboBox(this)),
                                          fine_(new QCheckBox(tr("Fine mesh (three times as many points)"), this)),
                                          curves_(new QComboBox(this))
{
    setWindowTitle(tr("Export"));
    for (const FormatChoice& f : kFormats)
        format_->addItem(tr(f.label));
    for (ExportUnits u : kUnits)
        units_->addItem(QString::fromLatin1(unitName(u).data(), qsizetype(unitName(u).size())));
    for (const CurveChoice& c : kCurves)
        curves_->addItem(tr(c.label));
    // VRML keeps the board's centimetres; the resolution only matters to the meshes and the model;
    // a mesh or model is always the whole board.
    const auto showFormat = [this](int index) {
        const ExportFormat format = kFormats[index].format;
        units_->setEnabled(format != ExportFormat::Vrml);
        fine_->setEnabled(format != ExportFormat::Dxf);
        curves_->setEnabled(holdsCurveSets(format));
    };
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
    form->addRow(buttons);
}

bool CDlgExport::exportTo(CMareluneDoc& doc, const QString& path)
{
    PlancheStd& board = doc.board();
    const bool wasFine = board.isFineMode();
    const bool fine = fine_->isEnabled() && fine_->isChecked();
    if (fine != wasFine)
        board.setMeshLevel(fine);
    std::ostringstream out(std::ios::binary);
    const CurveSet curves = curves_->isEnabled() ? kCurves[curves_->currentIndex()].curves : CurveSet::All;
    exportBoard(board, kFormats[format_->currentIndex()].format, kUnits[units_->currentIndex()], out, curves);
    if (fine != wasFine)
        board.setMeshLevel(wasFine);
    try {
        AtomicFile::replace(path.toStdString(), out.view());
    } catch (const UserError& error) {
        UserPrompts::current().message(this, UserPrompts::Icon::Error, QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

void CDlgExport::run(CMareluneDoc& doc, QWidget* owner)
{
    CDlgExport dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FormatChoice& choice = kFormats[dialog.format_->currentIndex()];
    const QString base = doc.path().isEmpty() ? doc.title() : QFileInfo(doc.path()).completeBaseName();
    const QString path = UserPrompts::current().saveFileName(
        owner, base + QLatin1Char('.') + QLatin1String(choice.extension), tr(choice.filter));
    if (!path.isEmpty())
        dialog.exportTo(doc, path);
}

}  // namespace marelune
