// The traced pictures of one board, with their pixels and their place in the settings.
#include "views/BackgroundPictures.h"

#include "qt/BackgroundPictureStore.h"
#include "render/Camera.h"

#include <QPainter>

namespace marelune {

namespace {

// Only these three components take pictures, and a board switch looks up each of them in the
// store.
constexpr Composant kTraceable[] = {Composant::Outline, Composant::Hull, Composant::Thickness};

// Any component other than Outline and Hull gets the thickness key.
QString keyOf(Composant component)
{
    switch (component) {
    case Composant::Outline:
        return QStringLiteral("outline");
    case Composant::Hull:
        return QStringLiteral("hull");
    default:
        return QStringLiteral("thickness");
    }
}

}  // namespace

// With keep, the pictures shown stay and are written to the store under the new path. Without it
// they are dropped, and whatever the store holds for the new path is loaded. An empty path loads
// nothing.
void BackgroundPictures::setBoardPath(const QString& path, bool keep)
{
    boardPath_ = path;
    if (keep) {
        for (const auto& [component, shown] : shown_)
            store(component);
        return;
    }
    shown_.clear();
    if (path.isEmpty())
        return;
    for (const Composant component : kTraceable)
        if (const auto picture = BackgroundPictureStore::read(path, keyOf(component)))
            shown_[component] = {*picture, QImage(picture->file)};
}

const BackgroundPicture* BackgroundPictures::picture(Composant component) const
{
    const auto it = shown_.find(component);
    // The pointer is into the map, so it is valid only until remove or setBoardPath erases that
    // entry.
    return it == shown_.end() ? nullptr : &it->second.picture;
}

QImage BackgroundPictures::image(Composant component) const
{
    const auto it = shown_.find(component);
    return it == shown_.end() ? QImage() : it->second.image;
}

void BackgroundPictures::place(Composant component, const BackgroundPicture& picture)
{
    if (!traceable(component))
        return;
    // The image is read again from the picture's file, then the placement is saved under the board
    // path.
    shown_[component] = {picture, QImage(picture.file)};
    store(component);
}

void BackgroundPictures::remove(Composant component)
{
    shown_.erase(component);
    // With no board path there is nothing stored to erase.
    if (!boardPath_.isEmpty())
        BackgroundPictureStore::erase(boardPath_, keyOf(component));
}

void BackgroundPictures::paint(QPainter& painter, Composant component, const Camera& camera,
                               double pixelsPerLogical) const
{
    const auto it = shown_.find(component);
    if (it == shown_.end() || it->second.image.isNull())
        return;
    const BackgroundPicture& picture = it->second.picture;
    const std::optional<QTransform> toPlane = picture.toPlane();
    if (!toPlane)
        return;
    // The component's plane (station, across or up) to the device, through three of its points:
    // the view's projection is parallel, so the map is affine.
    const auto device = [&](double u, double v) {
        // The outline lies in the station/across plane (z = 0), the other components in the
        // station/up plane (y = 0).
        const Point3d p = component == Composant::Outline ? Point3d{u, v, 0} : Point3d{u, 0, v};
        const Point2d logical = camera.transform.worldToLogical(camera.project(p, true));
        // Logical y points up and device y points down, hence the minus sign.
        return QPointF(logical.x * pixelsPerLogical, -logical.y * pixelsPerLogical);
    };
    const QPointF origin = device(0, 0);
    const QPointF along = device(1, 0) - origin;
    const QPointF up = device(0, 1) - origin;
    // The transform's columns are the images of the plane's unit vectors and origin. With along
    // (2, 0), up (0, -2) and origin (10, 50), the plane point (3, 1) goes to (16, 48).
    const QTransform planeToDevice(along.x(), along.y(), up.x(), up.y(), origin.x(), origin.y());
    painter.save();
    // Image pixels go first to the plane, then to the device; combining applies the painter's
    // existing transform after both.
    painter.setTransform(*toPlane * planeToDevice, true);
    painter.setOpacity(picture.opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF(0, 0), it->second.image);
    painter.restore();
}

void BackgroundPictures::store(Composant component) const
{
    if (boardPath_.isEmpty())
        return;
    if (const BackgroundPicture* shown = picture(component))
        BackgroundPictureStore::write(boardPath_, keyOf(component), *shown);
}

}  // namespace marelune
