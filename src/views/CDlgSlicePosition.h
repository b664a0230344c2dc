// The dialog that asks for the station of a slice (cm from the tail, typed in the current
// measurement system): the shape plans, the slice marks and the full-scale slice start from it.
#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

namespace marelune {

class CDlgSlicePosition : public QDialog {
    Q_OBJECT
public:
    CDlgSlicePosition(QWidget* parent, double initialCm);

    // The station the user confirmed, in cm; none when cancelled.
    static std::optional<double> askStation(QWidget* parent, double initialCm);

    double stationCm() const { return stationCm_; }

    void accept() override;

private:
    QLineEdit* field_;
    double stationCm_;
};

}  // namespace marelune
