// What the document does for its views: the two edits a view names (resting the hull on z = 0,
// snapping the reference distances to a new unit), and the work on the board that is no edit of
// what is saved (bringing its derived data up to date, measuring its extent, dropping the
// design editor's selection), so that a view which only shows the board never writes to it.
#include "views/CMareluneDoc.h"

#include "board/Composant.h"
#include "board/PlancheStd.h"
#include "platform/Progress.h"
#include "units/UnitFactors.h"

#include <cmath>

namespace marelune {

namespace {

// The reference distance v (cm, >= 0) snapped to a whole number of steps of the unit system.
double snapToStep(double v, double step)
{
    return std::trunc(v / step + 0.5) * step;
}

}  // namespace

void CMareluneDoc::restHullOnZero()
{
    beginEdit(EditKind::Wedge);
    board_->rockAboutZeroPoint(0);
    endEdit(Composant::Hull);
}

// The reference lines are shown in the grid of every component; the outline's change tells the
// views and the summary panel.
void CMareluneDoc::snapReferenceDistances(SystemeMesure systeme)
{
    const double step = systeme == SystemeMesure::PiedsPouces ? kCmPerFoot : 10.0;
    beginEdit(EditKind::Properties);
    board_->setTailRefDistance(snapToStep(board_->getTailRefDistance(), step));
    board_->setNoseRefDistance(-snapToStep(-board_->getNoseRefDistance(), step));
    endEdit(Composant::Outline);
}

void CMareluneDoc::ensureDerived(DrawingMode mode, Progress& progress)
{
    board_->ensure(mode, progress);
}

void CMareluneDoc::ensureDerived(DrawingMode mode)
{
    board_->ensure(mode);
}

void CMareluneDoc::viewExtent(const Camera& view, Point2d& min, Point2d& max, DrawingMode mode, double sectionStation)
{
    board_->viewExtent(view, min, max, mode, sectionStation);
}

void CMareluneDoc::clearSelection()
{
    board_->clearSelection();
}

}  // namespace marelune
