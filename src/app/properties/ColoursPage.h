// The "Colors" page: the spot light's colour and intensity, the board's colour and shine, the
// fittings' colour and shine, and the background colour of the 3D view.
#pragma once

#include "app/properties/PropertiesPage.h"

class QSlider;

namespace marelune {

class ColourSwatch;
class PlancheStd;
struct Scene;

class ColoursPage : public PropertiesPage {
    Q_OBJECT
public:
    ColoursPage(PlancheStd& board, Scene& scene, UserPrompts& prompts, QWidget* parent = nullptr);

    bool validate() override { return true; }
    void apply() override;

    ColourSwatch* boardColour() const { return board_; }
    QSlider* boardShine() const { return boardShine_; }
    ColourSwatch* background() const { return background_; }

private:
    PlancheStd& boardModel_;
    Scene& scene_;
    ColourSwatch* light_;
    ColourSwatch* board_;
    ColourSwatch* fittings_;
    ColourSwatch* background_;
    QSlider* intensity_;
    QSlider* boardShine_;
    QSlider* fittingsShine_;
};

}  // namespace marelune
