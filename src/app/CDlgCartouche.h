// The summary panel ("Cartouche"): a small panel docked beside the boards' windows with the
// board's name and the figures a shaper judges it by at a glance: length, width and thickness
// with where they are reached, the zero point, tail and nose rocker, the widths one reference
// distance from each end and the volume in litres. It follows the board of the document last
// changed, opened or focused, and every length is shown in the current measurement system.
#pragma once

#include <QDockWidget>
#include <QString>

#include <map>

class QLabel;

namespace marelune {

class PlancheStd;

class CDlgCartouche : public QDockWidget {
    Q_OBJECT
public:
    // The panel's fields, numbered as its controls.
    enum Field : int {
        Name = 1012,
        Length = 1014,
        Width = 1015,
        Thickness = 1016,
        Volume = 1018,
        TailRefWidth = 1020,
        NoseRefWidth = 1021,
        TailRocker = 1022,
        NoseRocker = 1023,
        HullHeightAtStation = 1024,
        MaxWidthStation = 1025,
        MaxThicknessStation = 1026,
        ZeroPointStation = 1027,
        TailRefDistance = 1028,
        NoseRefDistance = 1029,
        StationCaption = 1030,
    };

    // A panel owned by `owner`, the main window that docks it; it destroys itself when the
    // shaper closes it.
    explicit CDlgCartouche(QWidget* owner);

    // Fills every field from `board` (its measurements must be up to date).
    void fill(const PlancheStd& board);
    // The text shown in `field`.
    QString text(Field field) const;

private:
    QLabel* addValue(Field field);

    std::map<int, QLabel*> values_;
};

}  // namespace marelune
