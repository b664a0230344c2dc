// Nothing is written when the three values are those of the board and scene already. The grid
// field shows the step the design view draws with (in feet and inches, the whole inches it comes
// to): left as shown, it keeps the scene's own value.
#include "app/properties/GridLinesPage.h"

#include "board/PlancheStd.h"
#include "plans/DesignGrid.h"
#include "render/Scene.h"
#include "views/LengthField.h"

#include <QFormLayout>

namespace marelune {

GridLinesPage::GridLinesPage(PlancheStd& board, Scene& scene, QWidget* parent)
    : PropertiesPage(parent), board_(board), scene_(scene),
      shownGrid_(DesignGrid::stepFor(scene.camera.transform.gridStep, false))
{
    const QString labels[] = {tr("Step of the grid"), tr("Position of the back line (from the tail)"),
                              tr("Position of the front line (from the nose)")};
    grid_ = lengthField(labels[0], shownGrid_);
    tailLine_ = lengthField(labels[1], board.getTailRefDistance());
    noseLine_ = lengthField(labels[2], board.getNoseRefDistance());
    auto* form = new QFormLayout(this);
    form->addRow(labels[0], grid_);
    form->addRow(labels[1], tailLine_);
    form->addRow(labels[2], noseLine_);
}

bool GridLinesPage::validate()
{
    return readLength(grid_) && readLength(tailLine_) && readLength(noseLine_);
}

void GridLinesPage::apply()
{
    const double typedGrid = *readLength(grid_);
    const double grid = typedGrid == shownGrid_ ? scene_.camera.transform.gridStep : typedGrid;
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
