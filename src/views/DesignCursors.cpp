// The design view's cursor pictures: 32 x 32, black lines with a white halo so that they show on
// the white paper and on the grey grid alike, the hot spot in the middle.
#include "views/DesignCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <utility>

namespace marelune {

namespace {

// The picture is kSize pixels square; kMid, 16, is its middle and the hot spot of every cursor but
// Zoom.
constexpr int kSize = 32;
constexpr int kMid = kSize / 2;

// Draws a straight stroke with a head at each end. For each end, d is the unit vector towards the
// other end scaled to 5 px, and side is d turned a quarter turn. For example, from (16,3) to
// (16,29) the top end gets d (0,5) and side (-5,0), so its barbs run from (11,8) and (21,8) to the
// tip.
QPainterPath arrowPath(QPointF from, QPointF to)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    for (const auto& [tip, back] : {std::pair{from, to}, std::pair{to, from}}) {
        const QPointF d = (back - tip) / QLineF(tip, back).length() * 5;
        const QPointF side(-d.y(), d.x());
        path.moveTo(tip + d + side);
        path.lineTo(tip);
        path.lineTo(tip + d - side);
    }
    return path;
}

QPainterPath pathOf(DesignCursor which)
{
    QPainterPath path;
    switch (which) {
    case DesignCursor::Move:
        path.addPath(arrowPath({kMid, 3}, {kMid, kSize - 3}));
        path.addPath(arrowPath({3, kMid}, {kSize - 3, kMid}));
        break;
    case DesignCursor::UpDown:
        path.addPath(arrowPath({kMid, 3}, {kMid, kSize - 3}));
        break;
    case DesignCursor::LeftRight:
        path.addPath(arrowPath({3, kMid}, {kSize - 3, kMid}));
        break;
    // A curve sags from (6,10) towards (16,28) and back up to (26,10), with a short two-headed
    // stroke at each end.
    case DesignCursor::Rock:
        path.moveTo(6, 10);
        path.quadTo(kMid, 28, kSize - 6, 10);
        path.addPath(arrowPath({6, 10}, {9, 14}));
        path.addPath(arrowPath({kSize - 6, 10}, {kSize - 9, 14}));
        break;
    // A magnifier: a lens of radius 8 around (13,13), a handle down to (28,28) and a plus sign
    // inside the lens.
    case DesignCursor::Zoom:
        path.addEllipse(QPointF(13, 13), 8, 8);
        path.moveTo(19, 19);
        path.lineTo(28, 28);
        path.moveTo(9, 13);
        path.lineTo(17, 13);
        path.moveTo(13, 9);
        path.lineTo(13, 17);
        break;
    // A small circle with eight rays, one every 45 degrees; each ray is drawn only from 60 % of
    // its 13 px out, so it starts 7.8 px from the middle.
    case DesignCursor::SpotLight:
        path.addEllipse(QPointF(kMid, kMid), 5, 5);
        for (int k = 0; k < 8; ++k) {
            const QLineF ray = QLineF::fromPolar(13, k * 45).translated(kMid, kMid);
            path.moveTo(QLineF(ray.p1(), ray.p2()).pointAt(0.6));
            path.lineTo(ray.p2());
        }
        break;
    }
    return path;
}

}  // namespace

QCursor designCursor(DesignCursor which)
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = pathOf(which);
    // The wide white pen goes first so that the thin black line lies on top of it; in the other
    // order the white would cover the black.
    painter.strokePath(path, QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(path, QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.end();
    // The zoom cursor points from the centre of its lens, not from the picture's middle.
    const QPoint hotSpot = which == DesignCursor::Zoom ? QPoint(13, 13) : QPoint(kMid, kMid);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

}  // namespace marelune
