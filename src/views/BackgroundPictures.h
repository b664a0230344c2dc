// The pictures a shaper traces under the design view's curves, one per component seen along the
// board (the outline from above, the hull and the thickness from the side), for one board. They
// are kept in the user's settings for the board's file: a board opened again shows its pictures
// again, and a board saved under a new name takes them along. A picture whose file cannot be
// read any more keeps its placing, so that the shaper can point it at the file again.
#pragma once

#include "board/Composant.h"
#include "qt/BackgroundPicture.h"

#include <QImage>
#include <QString>

#include <map>

class QPainter;

namespace marelune {

class Camera;

class BackgroundPictures {
public:
    // Whether a picture can be traced in `component`: not in the slices, seen from the nose.
    static bool traceable(Composant component) { return component != Composant::Slices; }

    // The board's file is now `path` (empty for a board never saved). With `keep` the pictures
    // shown stay and are kept for the new file; otherwise those kept for it are read.
    void setBoardPath(const QString& path, bool keep);

    // The picture of `component`, or none.
    const BackgroundPicture* picture(Composant component) const;
    // Its pixels; a null image when its file cannot be read.
    QImage image(Composant component) const;

    // Places `picture` in `component` (replacing the one there) and keeps it for the board's file.
    void place(Composant component, const BackgroundPicture& picture);
    void remove(Composant component);

    // Paints the picture of `component`, if any, as the design view shows it under the curves:
    // `camera` is the view's, at the scale of the painter's device, `pixelsPerLogical` the
    // device's pixels per logical unit (y down, where the logical y runs up).
    void paint(QPainter& painter, Composant component, const Camera& camera, double pixelsPerLogical) const;

private:
    struct Shown {
        BackgroundPicture picture;
        QImage image;
    };

    void store(Composant component) const;

    QString boardPath_;
    std::map<Composant, Shown> shown_;
};

}  // namespace marelune
