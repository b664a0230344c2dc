// The Export... command: the shaper chooses the format (STL or OBJ mesh for CNC and CAM, DXF
// drawing for CAD, VRML model for viewers), the unit, the mesh resolution and, for a drawing,
// the whole board or one set of lines, then the file. The board's saved state does not change:
// an export is not a save.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace marelune {

class CMareluneDoc;

class CDlgExport : public QDialog {
    Q_OBJECT
public:
    explicit CDlgExport(QWidget* parent = nullptr);

    QComboBox* format() const { return format_; }
    QComboBox* units() const { return units_; }
    QCheckBox* fine() const { return fine_; }
    QComboBox* curves() const { return curves_; }

    // Writes `doc`'s board to `path` with the options chosen; false after showing why it
    // could not be written.
    bool exportTo(CMareluneDoc& doc, const QString& path);

    // The whole command: the dialog, the file dialog, the export.
    static void run(CMareluneDoc& doc, QWidget* owner);

private:
    QComboBox* format_;
    QComboBox* units_;
    QCheckBox* fine_;
    QComboBox* curves_;
};

}  // namespace marelune
