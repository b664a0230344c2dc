// The Scale dialog: the dimensions or the volume wanted, turned into scale factors and a scaled
// board.
#include "app/CDlgScale.h"

#include "board/BoardScaling.h"
#include "board/PlancheStd.h"
#include "platform/UserError.h"
#include "views/CMareluneDoc.h"
#include "views/DialogLayout.h"
#include "views/LengthField.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>

#include <cmath>
#include <utility>

namespace marelune {

namespace {

// The wait cursor while the volume is searched for, whatever way the search ends.
class WaitCursor {
public:
    // Constructed inside accept's volume branch; the destructor restores the cursor on a normal
    // end and when a UserError is thrown.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Not copyable, so each override is restored exactly once.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

CDlgScale::CDlgScale(const PlancheStd& board, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), board_(board), prompts_(prompts)
{
    setWindowTitle(tr("Scale"));
    length_ = new LengthField(this);
    width_ = new LengthField(this);
    thickness_ = new LengthField(this);
    length_->setCm(board.getLongueur());
    // The width is shown with 2 decimals in the inches-only style; follow keeps that style when it
    // rewrites the field.
    width_->setCm(board.getLargeur(), 2, StyleMesure::PoucesSeuls);
    thickness_->setCm(board.getEpaisseur());
    proportions_ = new QCheckBox(tr("Keep proportions"), this);
    // Each field is captured so follow knows which one was edited.
    for (LengthField* field : {length_, width_, thickness_})
        connect(field, &LengthField::editingFinished, this, [this, field] { follow(field); });

    volumeTarget_ = new QCheckBox(tr("Reach a volume of"), this);
    volume_ = new QDoubleSpinBox(this);
    volume_->setRange(0.1, 1000);
    volume_->setDecimals(2);
    volume_->setSuffix(tr(" l"));
    // The box shows litres: the board's volume times 0.001, multiplied back by 1000 in accept.
    volume_->setValue(board.getVolume() * 0.001);
    widthAndThickness_ = new QRadioButton(tr("by the width and the thickness"), this);
    thicknessOnly_ = new QRadioButton(tr("by the thickness alone"), this);
    widthAndThickness_->setChecked(true);
    connect(volumeTarget_, &QCheckBox::toggled, this, &CDlgScale::showVolumeChoice);
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(volumeTarget_);
    volumeRow->addWidget(volume_);

    rocker_ = new QCheckBox(tr("Scale the rocker with the length"), this);

    auto* form = new QFormLayout;
    form->addRow(tr("Length"), length_);
    form->addRow(tr("Width"), width_);
    form->addRow(tr("Thickness"), thickness_);
    form->addRow(proportions_);
    form->addRow(volumeRow);
    form->addRow(widthAndThickness_);
    form->addRow(thicknessOnly_);
    form->addRow(rocker_);
    layOutWithOkCancel(*this, form);
    // Called once so the rows start in the state matching the unchecked volume box.
    showVolumeChoice();
}

// A volume is reached by the width and the thickness: they are not typed then.
void CDlgScale::showVolumeChoice()
{
    const bool byVolume = volumeTarget_->isChecked();
    volume_->setEnabled(byVolume);
    widthAndThickness_->setEnabled(byVolume);
    thicknessOnly_->setEnabled(byVolume);
    width_->setEnabled(!byVolume);
    thickness_->setEnabled(!byVolume);
    proportions_->setEnabled(!byVolume);
}

void CDlgScale::follow(LengthField* edited)
{
    // Proportions are followed only while the box is checked and enabled; it is disabled while a
    // volume is targeted.
    if (!proportions_->isChecked() || !proportions_->isEnabled())
        return;
    // The ratio is taken against the board's dimension, not the field's previous text: a 180 cm
    // board typed to 198 cm gives 1.1, so a width of 50 becomes 55 and a thickness of 6 becomes
    // 6.6.
    const double current = edited == length_ ? board_.getLongueur() : edited == width_ ? board_.getLargeur() : board_.getEpaisseur();
    double ratio = 1;
    try {
        // cm() throws UserError on text it cannot read; the others are then left as they are.
        ratio = edited->cm() / current;
    } catch (const UserError&) {
        return;  // told when the dialog is accepted
    }
    // Written as !(ratio > 0) so that NaN, zero and negative ratios all stop here, with infinity
    // caught as well.
    if (!(ratio > 0) || !std::isfinite(ratio))
        return;
    if (edited != length_)
        length_->setCm(board_.getLongueur() * ratio);
    if (edited != width_)
        width_->setCm(board_.getLargeur() * ratio, 2, StyleMesure::PoucesSeuls);
    if (edited != thickness_)
        thickness_->setCm(board_.getEpaisseur() * ratio);
}

void CDlgScale::accept()
{
    // The negated comparisons also reject NaN, turning a zero or unreadable dimension into one
    // message.
    const auto ratio = [](const LengthField* field, double current) {
        const double wanted = field->cm();
        if (!(wanted > 0) || !(current > 0))
            throw UserError(tr("Every dimension must be greater than zero.").toStdString());
        return wanted / current;
    };
    try {
        // Width and thickness start at 1 and are replaced below only when no volume is targeted;
        // the volume search starts from these factors.
        ScaleFactors k{ratio(length_, board_.getLongueur()), 1, 1, rocker_->isChecked()};
        if (!volumeTarget_->isChecked()) {
            k.width = ratio(width_, board_.getLargeur());
            k.thickness = ratio(thickness_, board_.getEpaisseur());
        }
        const BoardContents contents = board_.contents();
        if (volumeTarget_->isChecked()) {
            const WaitCursor wait;
            const auto how = thicknessOnly_->isChecked() ? VolumeScaling::ThicknessOnly : VolumeScaling::WidthAndThickness;
            // The litres typed are multiplied by 1000 back into the board's volume unit.
            k = factorsForVolume(contents, k, volume_->value() * 1000, how);
        }
        // result_ is set only when scaling succeeds; after an error the dialog stays open with the
        // message shown.
        result_ = scaledContents(contents, k);
    } catch (const UserError& e) {
        showUserError(prompts_, this, e);
        return;
    }
    QDialog::accept();
}

void CDlgScale::run(CMareluneDoc& doc, QWidget* owner)
{
    CDlgScale dialog(std::as_const(doc).board(), doc.prompts(), owner);
    if (dialog.exec() != QDialog::Accepted || !dialog.result())
        return;
    // The document takes the scaled shape only after an accepted dialog with a result.
    doc.takeScaledShape(*dialog.result());
}

}  // namespace marelune
