// The point dialog: the coordinates of the selected control point and of its two tangent
// handles, and the point's tangent type, typed in the current unit. The coordinate the view
// cannot show (Z seen from above, Y from the side, X from the front) is greyed, and so is the
// second handle of a symmetric point, which follows the first. The small "--" and "|" buttons
// put a handle level with or plumb above the point as the view shows it.
//
// Apply changes the point through the board's editing operations, as one step of the history,
// and keeps the dialog open; OK applies and closes; Cancel takes back every step applied since
// the dialog opened. Moving the point moves its handles with it, as dragging it does.
#pragma once

#include "board/DisplayFlags.h"
#include "render/ViewPreset.h"

#include <QDialog>

#include <array>

class QRadioButton;
class QPushButton;

namespace marelune {

class CMareluneDoc;
class CourbeBezier;
class LengthField;
class PlancheStd;
enum class TangentType : int;

class CDlgPoint : public QDialog {
    Q_OBJECT
public:
    // For the selected curve and point of the document's board; `flags` are the view's display
    // flags, which say what an edit there changes.
    CDlgPoint(CMareluneDoc& doc, DisplayFlags flags, ViewPreset preset, QWidget* parent = nullptr);

    // Column 0 the point, 1 the first handle, 2 the second; row 0 X, 1 Y, 2 Z.
    LengthField* field(int column, int axis) const { return fields_[std::size_t(column)][std::size_t(axis)]; }
    QRadioButton* typeButton(TangentType type) const;
    QPushButton* levelButton(int handle) const { return levelButtons_[std::size_t(handle - 1)]; }
    QPushButton* plumbButton(int handle) const { return plumbButtons_[std::size_t(handle - 1)]; }
    QPushButton* applyButton() const { return applyButton_; }
    // The handle Apply puts where its fields say: 1 or 2, or 0 while neither was edited (the
    // handles then move with the point).
    int handleToApply() const { return handleToApply_; }

    // Applies the fields; false after showing the parser's message (what was applied stays).
    bool apply();
    void accept() override;
    void reject() override;

private:
    // Shows the selected point and its handles as the curve holds them.
    void showCurve();
    TangentType chosenType() const;
    void enableFields();
    // Copies one coordinate of the point into a handle's field, with the point's type angular.
    void alignHandle(int handle, bool level);

    CMareluneDoc& doc_;
    PlancheStd& board_;
    DisplayFlags flags_;
    ViewPreset preset_;
    int index_;
    std::size_t undoDepthAtOpening_;
    int handleToApply_ = 0;
    std::array<std::array<LengthField*, 3>, 3> fields_{};
    std::array<QRadioButton*, 3> typeButtons_{};
    std::array<QPushButton*, 2> levelButtons_{};
    std::array<QPushButton*, 2> plumbButtons_{};
    QPushButton* applyButton_ = nullptr;
};

}  // namespace marelune
