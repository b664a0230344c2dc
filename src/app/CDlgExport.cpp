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

struct FormatChoice {
    const char* label;
    const char* extension;
    const char* filter;
};

const FormatChoice kFormats[] = {
    {"STL mesh (CNC, CAM)", "stl", "STL files (*.stl)|*.stl||"},
    {"OBJ mesh with normals", "obj", "OBJ files (*.obj)|*.obj||"},
    {"DXF drawing (CAD)", "dxf", "DXF files (*.dxf)|*.dxf||"},
    {"VRML model (cm)", "wrl", "VRML files (*.wrl)|*.wrl||"},
};
constexpr ExportUnits kUnits[] = {ExportUnits::Mm, ExportUnits::Cm, ExportUnits::In};

}  // namespace

CDlgExport::CDlgExport(QWidget* parent) : QDialog(parent), format_(new QComboBox(this)), units_(new QComboBox(this)),
                                          fine_(new QCheckBox(tr("Fine mesh (three times as many points)"), this))
{
    setWindowTitle(tr("Export"));
    for (const FormatChoice& f : kFormats)
        format_->addItem(tr(f.label));
    for (ExportUnits u : kUnits)
        units_->addItem(QString::fromLatin1(unitName(u).data(), qsizetype(unitName(u).size())));
    // VRML keeps the board's centimetres; the resolution only matters to the meshes.
    connect(format_, &QComboBox::currentIndexChanged, this, [this](int index) {
        units_->setEnabled(index != 3);
        fine_->setEnabled(index < 2 || index == 3);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Format"), format_);
    form->addRow(tr("Units"), units_);
    form->addRow(fine_);
    form->addRow(buttons);
}

bool CDlgExport::exportTo(CMareluneDoc& doc, const QString& path)
{
    PlancheStd& board = doc.board();
    const bool wasFine = board.fineMode;
    const bool fine = fine_->isEnabled() && fine_->isChecked();
    if (fine != wasFine)
        board.setMeshLevel(fine);
    std::ostringstream out(std::ios::binary);
    constexpr ExportFormat formats[] = {ExportFormat::Stl, ExportFormat::Obj, ExportFormat::Dxf, ExportFormat::Vrml};
    exportBoard(board, formats[format_->currentIndex()], kUnits[units_->currentIndex()], out);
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
        owner, base + QLatin1Char('.') + QLatin1String(choice.extension), QString::fromLatin1(choice.filter));
    if (!path.isEmpty())
        dialog.exportTo(doc, path);
}

}  // namespace marelune
