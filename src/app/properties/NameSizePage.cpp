// The lengths are written thickness first and length after width, so that the slices, which
// follow the length, move over the board already at its new width and thickness.
#include "app/properties/NameSizePage.h"

#include "board/ChangeMask.h"
#include "board/PlancheStd.h"

#include <QFormLayout>
#include <QLineEdit>

namespace marelune {

NameSizePage::NameSizePage(PlancheStd& board, QWidget* parent) : PropertiesPage(parent), board_(board)
{
    auto* form = new QFormLayout(this);
    name_ = watched(new QLineEdit(QString::fromStdString(board.getNom()), this));
    shaper_ = watched(new QLineEdit(QString::fromStdString(board.getAuteur()), this));
    form->addRow(tr("Name of the board"), name_);
    form->addRow(tr("Shaper"), shaper_);
    lengths_ = {lengthField(board.getLongueur()), lengthField(board.getLargeur(), true), lengthField(board.getEpaisseur()),
                lengthField(board.getSandwich()), lengthField(board.getRocker()), lengthField(board.getScoop())};
    const char* labels[] = {QT_TR_NOOP("Length"),   QT_TR_NOOP("Width"),       QT_TR_NOOP("Thickness"),
                            QT_TR_NOOP("Sandwich"), QT_TR_NOOP("Tail rocker"), QT_TR_NOOP("Nose rocker")};
    for (std::size_t i = 0; i < lengths_.size(); ++i)
        form->addRow(tr(labels[i]), lengths_[i]);
}

bool NameSizePage::validate()
{
    for (QLineEdit* field : lengths_)
        if (!readLength(field))
            return false;
    return true;
}

void NameSizePage::apply()
{
    board_.changeAuteur(shaper_->text().toStdString());
    board_.changeNom(name_->text().toStdString());
    const auto cm = [this](Field f) { return *readLength(lengths_[f]); };
    board_.setEpaisseur(cm(Thickness));
    board_.setLargeur(cm(Width));
    board_.setLongueur(cm(Length));
    board_.setRocker(cm(TailRocker));
    board_.setScoop(cm(NoseRocker));
    board_.setSandwich(cm(Sandwich));
    board_.changed(ChangeMask::everything());
}

}  // namespace marelune
