// The slice position dialog: one station along the board, in the current unit, measured from the
// tail. The design view moves its current slice with it ("Move slice..."); the plans view asks
// the station of a section with it (askStation).
#pragma once

#include <QDialog>

#include <optional>

class QLabel;

namespace marelune {

class LengthField;
class PlancheStd;
class UserPrompts;

class CDlgSlicePosition : public QDialog {
    Q_OBJECT
public:
    // Move slice: shows the current slice's number and station; OK moves the slice along the
    // board to the typed station. `prompts` shows why a typed station is refused.
    CDlgSlicePosition(PlancheStd& board, UserPrompts& prompts, QWidget* parent = nullptr);
    // Asks a station, starting at `initialCm`; the typed station in cm, none when cancelled.
    static std::optional<double> askStation(QWidget* parent, double initialCm, UserPrompts& prompts);

    LengthField* field() const { return field_; }
    QString caption() const;
    void accept() override;

private:
    CDlgSlicePosition(PlancheStd* board, double initialCm, UserPrompts& prompts, QWidget* parent);

    PlancheStd* board_;  // none when only a station is asked
    UserPrompts& prompts_;
    QLabel* caption_ = nullptr;
    LengthField* field_ = nullptr;
    double station_ = 0;
};

}  // namespace marelune
