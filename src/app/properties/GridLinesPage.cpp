// Nothing is written when the three values are those of the board and scene already.
#include "app/properties/GridLinesPage.h"

#include "board/PlancheStd.h"
#include "render/Scene.h"

#include <QFormLayout>
#include <QLineEdit>

namespace marelune {

GridLinesPage::GridLinesPage(PlancheStd& board, Scene& scene, QWidget* parent)
    : PropertiesPage(parent), board_(board), scene_(scene)
{
    grid_ = lengthField(scene.camera.transform.gridStep);
    tailLine_ = lengthField(board.getTailRefDistance());
    noseLine_ = lengthField(board.getNoseRefDistance());
    auto* form = new QFormLayout(this);
    form->addRow(tr("Step of the grid (in cm)"), grid_);
    form->addRow(tr("Position of the back line (from the tail)"), tailLine_);
    form->addRow(tr("Position of the front line (from the nose)"), noseLine_);
}

bool GridLinesPage::validate()
{
    return readLength(grid_) && readLength(tailLine_) && readLength(noseLine_);
}

void GridLinesPage::apply()
{
    const double grid = *readLength(grid_);
    const double tail = *readLength(tailLine_);
    const double nose = *readLength(noseLine_);
    if (grid == scene_.camera.transform.gridStep && tail == board_.getTailRefDistance() &&
        nose == board_.getNoseRefDistance())
        return;
    scene_.camera.transform.gridStep = grid;
    board_.setNoseRefDistance(nose);
    board_.setTailRefDistance(tail);
    board_.setModified(true);
}

}  // namespace marelune
