// The Background picture dialog of the design view: the shaper picks a photo or a scan (PNG,
// JPEG or BMP), clicks two points on it (the tail and the nose of the board in the photo, or any
// two points whose places on the board are known), types where those two points lie on the
// board, and chooses how strongly the picture shows under the curves. The picture shown before
// can also be removed.
#pragma once

#include "board/Composant.h"
#include "qt/BackgroundPicture.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QSlider;

namespace marelune {

class LengthField;
class UserPrompts;

// The picture, shrunk to fit, where the two placing points are clicked: a click sets the first
// point, the next one the second, and so on in turn.
class PlacingArea : public QWidget {
    Q_OBJECT
public:
    explicit PlacingArea(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // Picture pixels of the two points.
    QPointF first() const { return points_[0]; }
    QPointF second() const { return points_[1]; }
    void setPoints(const QPointF& first, const QPointF& second);
    // Where the picture is drawn in the widget, and its scale (widget pixels per picture pixel).
    QRectF pictureRect() const;

signals:
    void pointsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
    QPointF points_[2];
    int next_ = 0;  // which point the next click sets
};

class CDlgBackgroundPicture : public QDialog {
    Q_OBJECT
public:
    // The place on the board (cm in the component's plane) the two points stand for unless the
    // shaper types another: the ends of the component's curve.
    struct Ends {
        QPointF first;
        QPointF second;
    };

    // `current`: the picture shown in `component` now, or none. `prompts` opens the file dialog
    // and shows what is refused.
    CDlgBackgroundPicture(Composant component, const BackgroundPicture* current, const Ends& ends,
                          UserPrompts& prompts, QWidget* parent = nullptr);

    // After OK: the picture placed, or none when the shaper removed it.
    const std::optional<BackgroundPicture>& result() const { return result_; }

    // Shows the picture at `path`; false (after saying so) when it cannot be read.
    bool openPicture(const QString& path);

    PlacingArea* placingArea() const { return area_; }
    LengthField* stationField(int point) const { return point == 0 ? firstX_ : secondX_; }
    LengthField* heightField(int point) const { return point == 0 ? firstY_ : secondY_; }
    QSlider* opacity() const { return opacity_; }
    QPushButton* removeButton() const { return remove_; }

    void accept() override;

private:
    void choosePicture();

    UserPrompts& prompts_;
    QString file_;
    QLabel* fileLabel_;
    PlacingArea* area_;
    LengthField* firstX_;
    LengthField* firstY_;
    LengthField* secondX_;
    LengthField* secondY_;
    QSlider* opacity_;
    QPushButton* remove_;
    std::optional<BackgroundPicture> result_;
};

}  // namespace marelune
