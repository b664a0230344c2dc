// A photo or a scan a shaper traces in the design view: the picture's file, where it lies under
// the curves and how strongly it shows. It is placed by two points the shaper clicks on it (the
// tail and the nose of the board in the photo, say) and the two places on the board they stand
// for, given in the plane of the component it is traced in: for the outline, seen from above,
// (station, across); for the hull and the thickness, seen from the side, (station, height).
// The picture is turned, scaled and moved so that both points land there, without distortion.
#pragma once

#include <QPointF>
#include <QString>
#include <QTransform>

#include <optional>

namespace marelune {

struct BackgroundPicture {
    QString file;       // absolute path of a PNG, JPEG or BMP picture
    QPointF first;      // pixels of the picture, y down
    QPointF second;
    QPointF firstAt;    // cm in the component's plane, the second coordinate up
    QPointF secondAt;
    double opacity = 0.5;  // 0 (not seen) .. 1 (opaque)

    // The similarity that takes the picture's pixels to the component's plane (cm); none when
    // the two points on the picture, or the two places on the board, are one.
    std::optional<QTransform> toPlane() const;

    bool operator==(const BackgroundPicture&) const = default;
};

}  // namespace marelune
