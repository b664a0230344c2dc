// The decoration's rectangle in the design view's outline editing: where the image lies on the
// board, drawn in the current pen (the selection overlay draws it again in red when the
// decoration is selected).
#pragma once

namespace marelune {

class Camera;
class DeviceContext;
class PlancheStd;

class DecorationFrame {
public:
    // Nothing when the board has no loaded decoration image.
    static void draw(const PlancheStd& board, DeviceContext& dc, const Camera& camera);
};

}  // namespace marelune
