// The spot light that shines on the board in the 3D view: where it stands, its colour and how
// strong its highlights are. The renderer wants the colour both whole and as three channels.
#pragma once

#include "geometry/Point3d.h"
#include "platform/DeviceContext.h"

namespace marelune {

struct Eclairage {
    // The colour's channels, 0..255, kept equal to `colour` by setColour.
    int red = 255;
    int green = 255;
    int blue = 255;
    Point3d position;  // cm, board space
    Colour colour = 0xFFFFFF;
    double intensity = 0.5;  // highlight strength, 0 .. 2 from the properties slider

    // Sets the colour and its three channels together.
    void setColour(Colour c)
    {
        colour = c;
        red = redOf(c);
        green = greenOf(c);
        blue = blueOf(c);
    }
};

}  // namespace marelune
