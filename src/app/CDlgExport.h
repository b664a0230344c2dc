// The Export... command: the shaper chooses the format (STL or OBJ mesh for CNC and CAM, DXF
// drawing for CAD, .brd board or G-code cut file for the shop, VRML model for viewers), the
// unit, the mesh resolution, for a drawing the whole board or one set of lines and whether they
// are true curves, for a cut file the shape, the kerf and the feed; then the file. When the board
// has what a .brd file cannot hold (fittings, decoration), the dialog says so while .brd is
// chosen. The board's saved state does not change: an export is not a save.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace marelune {

class CMareluneDoc;

class CDlgExport : public QDialog {
    Q_OBJECT
public:
    explicit CDlgExport(const CMareluneDoc& doc, QWidget* parent = nullptr);

    QComboBox* format() const { return format_; }
    QComboBox* units() const { return units_; }
    QCheckBox* fine() const { return fine_; }
    QComboBox* curves() const { return curves_; }
    QCheckBox* splines() const { return splines_; }
    QComboBox* cut() const { return cut_; }
    QDoubleSpinBox* kerf() const { return kerf_; }
    QDoubleSpinBox* feed() const { return feed_; }
    QLabel* leftOutNote() const { return leftOut_; }

    // Writes `doc`'s board to `path` with the options chosen; false after showing why it
    // could not be written with the document's prompts.
    bool exportTo(CMareluneDoc& doc, const QString& path);

    // The whole command: the dialog, the file dialog, the export.
    static void run(CMareluneDoc& doc, QWidget* owner);

private:
    QComboBox* format_;
    QComboBox* units_;
    QCheckBox* fine_;
    QComboBox* curves_;
    QCheckBox* splines_;
    QComboBox* cut_;
    QDoubleSpinBox* kerf_;
    QDoubleSpinBox* feed_;
    QLabel* leftOut_;
};

}  // namespace marelune
