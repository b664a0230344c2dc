// The 3D view of a board. The shaper turns the board by dragging the mouse (the eye travels on a
// sphere around the board's middle), moves the spot light the same way, jumps to the six
// standard views from the View menu or with Tab, zooms with clicks, and can have the picture
// re-centred after every turn. Every view shows the board at one size, which no turn takes out
// of the window. While a drag is under way the picture is a light preview (rail
// edge and deck line, with the spot light's direction) so that it follows the mouse; with
// real-time recompute on, the full wire picture follows instead. A board the document is
// compared with stands dashed behind this one in the wire pictures.
#pragma once

#include "render/TurningPicture.h"
#include "views/CMareluneView.h"

namespace marelune {

class Vue3d : public CMareluneView {
    Q_OBJECT
public:
    explicit Vue3d(CMareluneDoc& doc, QWidget* parent = nullptr);

    ViewKind viewKind() const override { return ViewKind::View3d; }
    void OnInitialUpdate() override;
    void OnActivateView(bool activate) override;

    bool onCommand(CommandId id) override;
    bool onUpdateCommand(CommandId id, CommandState& state) override;

    bool automaticCentring() const { return automaticCentring_; }

protected:
    // The picture's data, and the fast solid that stands in for a smoothed one while it turns.
    void ensureDerivedData(Progress& progress) override;
    void drawContent(DeviceContext& dc) override;
    // The board's reach from the target, whichever way it is turned (TurningBox).
    void fittedBox(Point2d& min, Point2d& max) override;
    void onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers modifiers) override;
    void onLeftButtonUp(const QPoint& px) override;
    void onMouseMove(const QPoint& px, Qt::MouseButtons buttons) override;
    bool onKey(int key, int repeat, Qt::KeyboardModifiers modifiers) override;

private:
    // A point's place around the target at the start of a drag: its distance and the unit
    // vectors along it (d), along growing azimuth (eAz) and along growing elevation (eEl).
    struct Frame {
        double distance = 0;
        Point3d d;
        Point3d eAz;
        Point3d eEl;
    };
    static const CommandTable<Vue3d>& commands();
    static Frame frameAround(const Point3d& p, const Point3d& target);

    void startDrag(const QPoint& px);
    void rotateTo(const QPoint& px);
    void moveLightTo(const QPoint& px);
    void chooseDrawingMode(DrawingMode mode);
    // The wire picture of a drag: the full wire frame when the shaper asked for real-time
    // recompute, the light preview otherwise.
    DrawingMode dragWire() const;
    // Whether the drag turns a shaded board, which then stays shaded (TurningPicture).
    bool turningShaded() const;

    static constexpr double kRotationGain = 80;
    bool automaticCentring_ = false;
    QPoint dragStart_;
    Frame eyeAtStart_;
    Frame lightAtStart_;
    DrawingMode savedDrawingMode_ = DrawingMode::Wire;
    int savedOversampling_ = 0;
    TurningFrames turningFrames_;
    int oversamplingFactor_ = 1;  // flips between 1 and 2 at each Oversampling command
};

}  // namespace marelune
