// What the shaded 3D pictures need beyond the camera: the view's spot light, where long drawings
// report their progress (none: silently), and how many threads paint the smoothed solid.
#pragma once

#include "render/Eclairage.h"

namespace marelune {

class Progress;

struct RenderOptions {
    Eclairage lighting;
    Progress* progress = nullptr;
    int workers = 0;  // 0: one per core
};

}  // namespace marelune
