// The slice position dialog.
#include "views/CDlgSlicePosition.h"

#include "board/PlancheStd.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "units/Mesure.h"
#include "views/DialogLayout.h"
#include "views/LengthField.h"

#include <QFormLayout>
#include <QLabel>

namespace marelune {

namespace {

double currentStation(const PlancheStd& board)
{
    const CourbeBezier* slice = board.currentSliceCurve();
    // The station is the x of the current slice's first sample; with no slice or no samples it is
    // 0.
    return slice && slice->samples().count() > 0 ? slice->samples()[0].x : 0;
}

}  // namespace

// Passes the board on, so OK moves the slice; only this constructor fills the caption.
CDlgSlicePosition::CDlgSlicePosition(PlancheStd& board, UserPrompts& prompts, QWidget* parent)
    : CDlgSlicePosition(&board, currentStation(board), prompts, parent)
{
    // The caption fills the string table's slice caption with the current slice's number and its
    // station.
    caption_->setText(QString::fromStdString(formatString(
        Str::SliceCaption, {std::to_string(board.getCurrentSlice()), Mesure(currentStation(board)).format(1)})));
}

CDlgSlicePosition::CDlgSlicePosition(PlancheStd* board, double initialCm, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), board_(board), prompts_(prompts)
{
    setWindowTitle(tr("Slice position"));
    caption_ = new QLabel(this);
    field_ = new LengthField(this);
    field_->setName(tr("Position"));
    field_->setCm(initialCm);
    auto* form = new QFormLayout;
    form->addRow(caption_);
    form->addRow(tr("x ="), field_);
    form->addRow(new QLabel(tr("(0 = Tail)"), this));
    layOutWithOkCancel(*this, form);
}

std::optional<double> CDlgSlicePosition::askStation(QWidget* parent, double initialCm, UserPrompts& prompts)
{
    // With no board, accept only reads the station and moves nothing; the dialog lives on the
    // stack and is gone after the call.
    CDlgSlicePosition dialog(nullptr, initialCm, prompts, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // station_ was set by accept before the dialog closed as accepted.
    return dialog.station_;
}

QString CDlgSlicePosition::caption() const
{
    return caption_->text();
}

void CDlgSlicePosition::accept()
{
    try {
        station_ = field_->cm();
        // The slice moves only after the station has been read; a UserError from either step keeps
        // the dialog open.
        if (board_)
            board_->moveCurrentSlice(station_);
    } catch (const UserError& e) {
        showUserError(prompts_, this, e);
        return;
    }
    QDialog::accept();
}

}  // namespace marelune
