// Board > Scale...: the shaper takes the board to a new length, width and thickness, each alone
// or together in proportion, or to a volume in litres reached by scaling the width and the
// thickness together (or the thickness alone), the length given too when it is to change. The
// rocker keeps its heights unless it is to scale with the length. The board takes the scaled
// shape as one change.
#pragma once

#include "board/BoardContents.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;

namespace marelune {

class CMareluneDoc;
class LengthField;
class PlancheStd;
class UserPrompts;

class CDlgScale : public QDialog {
    Q_OBJECT
public:
    // `prompts` shows why what was typed is refused.
    CDlgScale(const PlancheStd& board, UserPrompts& prompts, QWidget* parent = nullptr);

    LengthField* lengthField() const { return length_; }
    LengthField* widthField() const { return width_; }
    LengthField* thicknessField() const { return thickness_; }
    QCheckBox* keepProportions() const { return proportions_; }
    QCheckBox* volumeTarget() const { return volumeTarget_; }
    QDoubleSpinBox* volume() const { return volume_; }  // litres
    QRadioButton* thicknessOnly() const { return thicknessOnly_; }
    QCheckBox* scaleRocker() const { return rocker_; }

    // After OK: the board's contents scaled as asked.
    const std::optional<BoardContents>& result() const { return result_; }

    void accept() override;

    // The whole command: the dialog, then the board of `doc` takes the scaled shape.
    static void run(CMareluneDoc& doc, QWidget* owner);

private:
    // With the proportions kept, the other two dimensions follow the one `edited` by its ratio.
    void follow(LengthField* edited);
    void showVolumeChoice();

    const PlancheStd& board_;
    UserPrompts& prompts_;
    LengthField* length_;
    LengthField* width_;
    LengthField* thickness_;
    QCheckBox* proportions_;
    QCheckBox* volumeTarget_;
    QDoubleSpinBox* volume_;
    QRadioButton* widthAndThickness_;
    QRadioButton* thicknessOnly_;
    QCheckBox* rocker_;
    std::optional<BoardContents> result_;
};

}  // namespace marelune
