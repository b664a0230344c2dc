// The lengths are written thickness first and length after width, so that the slices, which
// follow the length, move over the board already at its new width and thickness.
#include "app/properties/NameSizePage.h"

#include "board/PlancheStd.h"
#include "units/Mesure.h"
#include "views/LengthField.h"
#include "views/UserPrompts.h"

#include <QFormLayout>
#include <QLineEdit>

namespace marelune {

NameSizePage::NameSizePage(PlancheStd& board, UserPrompts& prompts, QWidget* parent)
    : PropertiesPage(prompts, parent), board_(board)
{
    auto* form = new QFormLayout(this);
    // Name and shaper are watched, so each one is written only when it was edited.
    name_ = watched(new QLineEdit(QString::fromStdString(board.getNom()), this));
    shaper_ = watched(new QLineEdit(QString::fromStdString(board.getAuteur()), this));
    form->addRow(tr("Name of the board"), name_);
    form->addRow(tr("Shaper"), shaper_);
    const PerField<QString> labels = {tr("Length"),   tr("Width"),       tr("Thickness"),
                                      tr("Sandwich"), tr("Tail rocker"), tr("Nose rocker")};
    const PerField<double> values = {board.getLongueur(), board.getLargeur(), board.getEpaisseur(),
                                     board.getSandwich(), board.getRocker(),  board.getScoop()};
    for (const Field f : lengths_.keys()) {
        // Only the width is shown in inches alone when the system is feet and inches.
        const StyleMesure style = f == Field::Width ? StyleMesure::PoucesSeuls : StyleMesure::Normal;
        lengths_[f] = lengthField(labels[f], values[f], style);
        form->addRow(labels[f], lengths_[f]);
    }
}

bool NameSizePage::validate()
{
    // Each length is only parsed here, with no range; the first one that fails gets the focus, and
    // the size check is asked only when all of them read.
    for (LengthField* field : lengths_)
        if (!readLength(field))
            return false;
    return sizesConfirmed();
}

// Sizes no board has (a slip of the keyboard, a unit mistaken) are applied only once the shaper
// says so: the surface and every number follow them.
bool NameSizePage::sizesConfirmed()
{
    constexpr double kShortest = 50;   // cm
    constexpr double kLongest = 700;
    // An untouched field counts at the board's own value, not at its rounded display.
    const auto size = [this](Field f, double current) { return touched(lengths_[f]) ? *readLength(lengths_[f]) : current; };
    const double length = size(Field::Length, board_.getLongueur());
    const double width = size(Field::Width, board_.getLargeur());
    const double thickness = size(Field::Thickness, board_.getEpaisseur());
    // A length of 240, a width of 55 and a thickness of 7 pass without a question. A length of 30
    // is below 50 and brings the question, and so does a width of 300 on a length of 240.
    if (length >= kShortest && length <= kLongest && width < length && thickness < length)
        return true;
    const QString question =
        tr("A board %1 long, %2 wide and %3 thick is far from any board. Apply these sizes all the same?")
            .arg(QString::fromStdString(Mesure(length).format(1)), QString::fromStdString(Mesure(width).format(1, StyleMesure::PoucesSeuls)),
                 QString::fromStdString(Mesure(thickness).format(1)));
    // Cancel focuses the length and makes validate say no, so apply never runs.
    if (prompts().askOkCancel(this, question))
        return true;
    lengths_[Field::Length]->setFocus();
    return false;
}

void NameSizePage::apply()
{
    if (touched(shaper_))
        board_.changeAuteur(shaper_->text().toStdString());
    if (touched(name_))
        board_.changeNom(name_->text().toStdString());
    // Through the member pointer, only touched lengths reach the board.
    const auto write = [this](Field f, void (PlancheStd::*set)(double)) {
        if (touched(lengths_[f]))
            (board_.*set)(*readLength(lengths_[f]));
    };
    // Sandwich and the rockers are written after the three main sizes.
    write(Field::Thickness, &PlancheStd::setEpaisseur);
    write(Field::Width, &PlancheStd::setLargeur);
    write(Field::Length, &PlancheStd::setLongueur);
    write(Field::TailRocker, &PlancheStd::setRocker);
    write(Field::NoseRocker, &PlancheStd::setScoop);
    write(Field::Sandwich, &PlancheStd::setSandwich);
}

}  // namespace marelune
