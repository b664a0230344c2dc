// Only the fields the shaper touched are written. The grid field shows the step the design view
// draws with (in feet and inches, the whole inches it comes to). The front line is shown as the
// distance from the nose it is, though the board keeps it negative (walked back from the nose).
#include "app/properties/GridLinesPage.h"

#include "board/PlancheStd.h"
#include "plans/DesignGrid.h"
#include "render/Scene.h"
#include "views/LengthField.h"

#include <QFormLayout>

#include <cmath>

namespace marelune {

GridLinesPage::GridLinesPage(PlancheStd& board, Scene& scene, UserPrompts& prompts, QWidget* parent)
    : PropertiesPage(prompts, parent), board_(board), scene_(scene)
{
    const QString labels[] = {tr("Step of the grid"), tr("Position of the back line (from the tail)"),
                              tr("Position of the front line (from the nose)")};
    grid_ = lengthField(labels[0], DesignGrid::stepFor(scene.camera.transform.gridStep, false));
    tailLine_ = lengthField(labels[1], board.getTailRefDistance());
    noseLine_ = lengthField(labels[2], std::fabs(board.getNoseRefDistance()));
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
    if (touched(grid_))
        scene_.camera.transform.gridStep = *readLength(grid_);
    if (touched(tailLine_))
        board_.setTailRefDistance(*readLength(tailLine_));
    if (touched(noseLine_))
        board_.setNoseRefDistance(-std::fabs(*readLength(noseLine_)));
}

}  // namespace marelune
