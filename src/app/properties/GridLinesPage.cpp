// Only the fields the shaper touched are written.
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
    if (touched(grid_))
        scene_.camera.transform.gridStep = *readLength(grid_);
    if (touched(tailLine_))
        board_.setTailRefDistance(*readLength(tailLine_));
    if (touched(noseLine_))
        board_.setNoseRefDistance(*readLength(noseLine_));
}

}  // namespace marelune
