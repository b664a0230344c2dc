// The smoothing pass of the oversampled 3D picture, shared by the 3D view and the command-line
// renderer: the box around the board as the camera shows it, smoothed on the device.
#pragma once

#include "render/DrawingMode.h"

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;
class Progress;

class BoardSmoothing {
public:
    // `camera` is the one the picture was just drawn with (its transform already scaled up);
    // its pixel metrics are taken from `dc`. The box is clamped to the device's clip box. The
    // board is brought up to date for `mode` beforehand.
    static void run(const PlancheStd& board, DeviceContext& dc, Camera& camera, DrawingMode mode, Progress& progress);
};

}  // namespace marelune
