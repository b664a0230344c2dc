// The summary panel ("Cartouche"): a small panel docked beside the boards' windows with the
// board's name and the figures a shaper judges it by at a glance: length, width and thickness
// with where they are reached, the zero point, tail and nose rocker, the widths one reference
// distance from each end and the volume in litres. Its "More" part, opened on demand, adds the
// plan area and its centre, the centre of volume, the skin area and the bottom's length over the
// curve. While the board is compared with another, a table sets both boards' numbers side by
// side. It follows the board of the document last changed, opened or focused, and every length
// is shown in the current measurement system.
#pragma once

#include <QDockWidget>
#include <QString>

#include <map>
#include <string_view>

class QGridLayout;
class QGroupBox;
class QLabel;
class QToolButton;

namespace marelune {

class PlancheStd;

// The board the panel's board is compared with, when there is one, and what to call it.
struct ComparedBoard {
    const PlancheStd* board = nullptr;
    QString name;
};

class CDlgCartouche : public QDockWidget {
    Q_OBJECT
public:
    // The panel's fields, numbered as its controls (their object names, "field1012"...).
    enum class Field : int {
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

    // Fills every field from `board` (its measurements must be up to date), and the comparison
    // table from `compared` (hidden without a board to compare with).
    void fill(const PlancheStd& board, const ComparedBoard& compared = {});
    // Empties every field: no board is open.
    void clear();
    // The text shown in `field`.
    QString text(Field field) const;
    // The text shown for the board summary's measurement `key` in the More part.
    QString moreText(std::string_view key) const;
    // The text shown for `key` in the comparison table, for this board or the other one.
    QString comparedText(std::string_view key, bool other) const;

    QToolButton* moreButton() const { return more_; }
    QGroupBox* comparison() const { return comparison_; }

private:
    QLabel* addValue(Field field);
    void buildMore(QLayout* layout);
    void buildComparison(QLayout* layout);
    void fillComparison(const PlancheStd& board, const ComparedBoard& compared);

    std::map<Field, QLabel*> values_;
    QToolButton* more_ = nullptr;
    QWidget* moreValues_ = nullptr;
    std::map<std::string_view, QLabel*> moreLabels_;
    QGroupBox* comparison_ = nullptr;
    std::map<std::string_view, std::pair<QLabel*, QLabel*>> comparedLabels_;  // this board, the other
};

}  // namespace marelune
