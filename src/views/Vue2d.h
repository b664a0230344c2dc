// The design view: one component of the board at a time as a flat drawing, the outline from
// above, the hull and the thickness from the side, the slices from the nose, each on its own
// reference plane so that a mouse position is a point of the board. Around the curves it draws
// the squared grid with its coordinates, the reference lines one foot from each end, the guide
// lines, and a small box following the mouse with the board coordinates under it; the status
// bar shows the same coordinates. Tab steps through the inner slices.
#pragma once

#include "geometry/Point3d.h"
#include "views/CMareluneView.h"

#include <QRect>
#include <QString>

namespace marelune {

class Vue2d : public CMareluneView {
    Q_OBJECT
public:
    explicit Vue2d(CMareluneDoc& doc, QWidget* parent = nullptr);

    int viewKind() const override { return 1; }
    void OnInitialUpdate() override;
    void OnActivateView(bool activate) override;

    bool onCommand(int id) override;
    bool onUpdateCommand(int id, CommandState& state) override;

    // The component edited: 0x02 outline, 0x04 hull, 0x08 thickness or 0x10 slices.
    int component() const;
    void selectComponent(int component);
    // The board point (cm) under the mouse, on the component's reference plane.
    const Point3d& cursorPoint() const { return cursorPoint_; }
    bool cursorBoxShown() const { return cursorBoxShown_; }
    // Where the cursor coordinate box was last drawn, window pixels; empty when hidden.
    QRect cursorBoxRect() const { return cursorBoxShown_ ? cursorBox_ : QRect(); }

protected:
    void drawContent(DeviceContext& dc) override;
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void onLeftButtonDown(const QPoint& px, Qt::KeyboardModifiers modifiers) override;
    void onLeftButtonUp(const QPoint& px) override;
    void onRightButtonDown(const QPoint& px) override;
    void onMouseMove(const QPoint& px, Qt::MouseButtons buttons) override;
    bool onKey(int key, int repeat, Qt::KeyboardModifiers modifiers) override;

private:
    void drawGridAndReferences(DeviceContext& dc);
    void followCurrentSlice();
    void showCursorInStatusBar();
    void moveCursorBox(const Point2d& mouse);
    void hideCursorBox();
    void toggleFlag(int flag);
    QString helpTopic() const;

    Point3d cursorPoint_;
    bool showCursorBox_ = false;  // the Cursor position command is on
    bool cursorBoxShown_ = false;  // the box is on the window now
    QRect cursorBox_;              // window pixels
    QString cursorBoxText_;
};

}  // namespace marelune
