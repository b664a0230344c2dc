// The "Grid and lines" page: the design view's grid step and where the two reference lines
// stand, measured from the tail and from the nose, in the shaper's measurement system.
#pragma once

#include "app/properties/PropertiesPage.h"

namespace marelune {

class PlancheStd;
struct Scene;

class GridLinesPage : public PropertiesPage {
    Q_OBJECT
public:
    GridLinesPage(PlancheStd& board, Scene& scene, UserPrompts& prompts, QWidget* parent = nullptr);

    bool validate() override;
    void apply() override;

    LengthField* gridField() const { return grid_; }
    LengthField* tailLineField() const { return tailLine_; }
    LengthField* noseLineField() const { return noseLine_; }

private:
    PlancheStd& board_;
    Scene& scene_;
    LengthField* grid_;
    LengthField* tailLine_;
    LengthField* noseLine_;
};

}  // namespace marelune
