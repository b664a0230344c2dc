// What a document shows its board with: the camera, the spot light and the background colour.
// The grid step rides with the camera's transform. It is saved at the end of the board file;
// each view starts from a copy and then turns its own camera.
#pragma once

#include "platform/DeviceContext.h"
#include "render/Camera.h"
#include "render/Eclairage.h"

namespace marelune {

struct Scene {
    Camera camera;
    Eclairage eclairage;
    Colour background = 0xFFFFFF;
};

}  // namespace marelune
