// The lengths are written thickness first and length after width, so that the slices, which
// follow the length, move over the board already at its new width and thickness.
#include "app/properties/NameSizePage.h"

#include "board/ChangeMask.h"
#include "board/PlancheStd.h"
#include "views/LengthField.h"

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
    const QString labels[] = {tr("Length"), tr("Width"), tr("Thickness"), tr("Sandwich"), tr("Tail rocker"),
                              tr("Nose rocker")};
    const double values[] = {board.getLongueur(), board.getLargeur(),  board.getEpaisseur(),
                             board.getSandwich(), board.getRocker(), board.getScoop()};
    for (std::size_t i = 0; i < lengths_.size(); ++i) {
        const StyleMesure style = i == Width ? StyleMesure::PoucesSeuls : StyleMesure::Normal;
        lengths_[i] = lengthField(labels[i], values[i], style);
        form->addRow(labels[i], lengths_[i]);
    }
}

bool NameSizePage::validate()
{
    for (LengthField* field : lengths_)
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
