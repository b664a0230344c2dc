// The Background picture dialog and the area where the picture's two points are clicked.
#include "views/CDlgBackgroundPicture.h"

#include "platform/UserError.h"
#include "views/DialogLayout.h"
#include "views/LengthField.h"
#include "views/UserPrompts.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace marelune {

namespace {

// This is only the area's minimum size; pictureRect fits the picture into the widget's actual
// size, which the layout may make larger.
constexpr QSize kAreaSize(480, 320);  // pixels the picture is shrunk into
// The mark's radius also offsets each point's number label, so the label sits just outside the
// circle.
constexpr double kMarkRadius = 5;      // pixels

}  // namespace

PlacingArea::PlacingArea(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(kAreaSize);
    setCursor(Qt::CrossCursor);
}

void PlacingArea::setImage(const QImage& image)
{
    image_ = image;
    // A new picture resets the points to the middles of its left and right edges, for example (0,
    // 300) and (800, 300) for an 800×600 picture, so both points lie on it; setPoints also makes
    // the next click set point 1.
    setPoints({0, image.height() / 2.0}, {double(image.width()), image.height() / 2.0});
}

void PlacingArea::setPoints(const QPointF& first, const QPointF& second)
{
    points_[0] = first;
    points_[1] = second;
    // Any placement made in code restarts the turn of clicks at the first point.
    next_ = 0;
    update();
    emit pointsChanged();
}

QRectF PlacingArea::pictureRect() const
{
    // Without a picture the rectangle is empty, which paintEvent and mousePressEvent take as
    // nothing to draw or click.
    if (image_.isNull())
        return {};
    // Fits the picture keeping its proportions, then centres it: a 1000×500 picture in a 480×320
    // widget becomes 480×240, placed at (0, 40).
    const QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

void PlacingArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRectF shown = pictureRect();
    if (shown.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(shown, image_);
    // Widget pixels per picture pixel; the aspect ratio is kept, so the width alone gives the
    // scale for both axes.
    const double k = shown.width() / image_.width();
    painter.setPen(QPen(Qt::red, 2));
    for (int i = 0; i < 2; ++i) {
        // Points are held in picture pixels and mapped here, so a mark stays on the same spot of
        // the picture when the widget is resized.
        const QPointF at = shown.topLeft() + points_[i] * k;
        painter.drawEllipse(at, kMarkRadius, kMarkRadius);
        painter.drawText(at + QPointF(kMarkRadius + 2, -kMarkRadius - 2), QString::number(i + 1));
    }
}

void PlacingArea::mousePressEvent(QMouseEvent* event)
{
    const QRectF shown = pictureRect();
    // Other buttons, and any click while no picture is shown, are ignored; clicks in the blank
    // margins are still taken and clamped below.
    if (shown.isEmpty() || event->button() != Qt::LeftButton)
        return;
    const double k = shown.width() / image_.width();
    // This is the inverse of paintEvent's mapping: a widget position becomes picture pixels.
    const QPointF at = (event->position() - shown.topLeft()) / k;
    // Clamping puts a click in the margins on the picture's nearest edge, so a point never lies
    // outside the image.
    points_[next_] = {std::clamp(at.x(), 0.0, double(image_.width())), std::clamp(at.y(), 0.0, double(image_.height()))};
    // Alternates 0, 1, 0, ... so clicks set the first point, then the second, in turn.
    next_ = 1 - next_;
    update();
    emit pointsChanged();
}

CDlgBackgroundPicture::CDlgBackgroundPicture(Composant component, const BackgroundPicture* current, const Ends& ends,
                                             UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts)
{
    setWindowTitle(tr("Background picture"));
    fileLabel_ = new QLabel(this);
    auto* choose = new QPushButton(tr("Choose..."), this);
    connect(choose, &QPushButton::clicked, this, &CDlgBackgroundPicture::choosePicture);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel_, 1);
    fileRow->addWidget(choose);

    area_ = new PlacingArea(this);
    auto* help = new QLabel(tr("Click two points on the picture, then say where they lie on the board."), this);
    help->setWordWrap(true);

    // The second coordinate is across the board seen from above, up the board seen from the side.
    const QString across = component == Composant::Outline ? tr("y =") : tr("z =");
    auto* places = new QGridLayout;
    firstX_ = new LengthField(this);
    firstY_ = new LengthField(this);
    secondX_ = new LengthField(this);
    secondY_ = new LengthField(this);
    // The rows are the two points and the columns are the station along the board and the second
    // coordinate, as stationField and heightField return them.
    LengthField* const fields[2][2] = {{firstX_, firstY_}, {secondX_, secondY_}};
    for (int point = 0; point < 2; ++point) {
        places->addWidget(new QLabel(point == 0 ? tr("Point 1 at x =") : tr("Point 2 at x ="), this), point, 0);
        places->addWidget(fields[point][0], point, 1);
        places->addWidget(new QLabel(across, this), point, 2);
        places->addWidget(fields[point][1], point, 3);
    }

    opacity_ = new QSlider(Qt::Horizontal, this);
    opacity_->setRange(0, 100);
    auto* opacityRow = new QHBoxLayout;
    opacityRow->addWidget(new QLabel(tr("Opacity"), this));
    opacityRow->addWidget(opacity_, 1);

    auto* body = new QVBoxLayout;
    body->addLayout(fileRow);
    body->addWidget(area_, 1);
    body->addWidget(help);
    body->addLayout(places);
    body->addLayout(opacityRow);
    QDialogButtonBox* buttons = layOutWithOkCancel(*this, body);
    remove_ = buttons->addButton(tr("Remove picture"), QDialogButtonBox::DestructiveRole);
    // Remove is offered only when a picture is shown now; it accepts with result_ empty, which
    // result() reports as a removal.
    remove_->setEnabled(current != nullptr);
    connect(remove_, &QPushButton::clicked, this, [this] {
        result_.reset();
        QDialog::accept();
    });

    // With no current picture, the board places default to the two ends of the component's curve
    // and the opacity to one half; the picture pixels come later from setImage.
    const BackgroundPicture start = current ? *current : BackgroundPicture{{}, {}, {}, ends.first, ends.second, 0.5};
    firstX_->setCm(start.firstAt.x());
    firstY_->setCm(start.firstAt.y());
    secondX_->setCm(start.secondAt.x());
    secondY_->setCm(start.secondAt.y());
    // The opacity, from 0 to 1, maps to the slider's 0 to 100, rounded: 0.5 gives 50.
    opacity_->setValue(int(std::lround(start.opacity * 100)));
    if (current) {
        file_ = current->file;
        fileLabel_->setText(QFileInfo(file_).fileName());
        // setImage resets the points, so the stored ones are set after it; a file that cannot be
        // read gives a null image, leaving the area blank while the file name and the places stay.
        area_->setImage(QImage(file_));
        area_->setPoints(current->first, current->second);
    } else {
        fileLabel_->setText(tr("No picture chosen"));
    }
}

bool CDlgBackgroundPicture::openPicture(const QString& path)
{
    const QImage image(path);
    // A file that cannot be read changes nothing: the previous picture, file name and points stay.
    if (image.isNull()) {
        prompts_.message(this, UserPrompts::Icon::Error,
                         tr("%1 is not a picture that can be read (PNG, JPEG or BMP).").arg(path));
        return false;
    }
    // The absolute path is stored, so the name kept does not depend on the current folder.
    file_ = QFileInfo(path).absoluteFilePath();
    fileLabel_->setText(QFileInfo(path).fileName());
    area_->setImage(image);
    return true;
}

void CDlgBackgroundPicture::choosePicture()
{
    const QString path = prompts_.openFileName(
        this, tr("Background picture"), tr("Pictures (*.png;*.jpg;*.jpeg;*.bmp)|*.png;*.jpg;*.jpeg;*.bmp||"));
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty())
        openPicture(path);
}

void CDlgBackgroundPicture::accept()
{
    // With no file there is nothing to place, so the dialog stays open.
    if (file_.isEmpty()) {
        prompts_.message(this, UserPrompts::Icon::Error, tr("Choose a picture first."));
        return;
    }
    BackgroundPicture picture;
    try {
        // cm() throws UserError for a text it cannot read; the message is shown and the dialog
        // stays open with what was typed.
        picture = {file_, area_->first(), area_->second(), QPointF(firstX_->cm(), firstY_->cm()),
                   QPointF(secondX_->cm(), secondY_->cm()), opacity_->value() / 100.0};
    } catch (const UserError& e) {
        showUserError(prompts_, this, e);
        return;
    }
    // A false result from toPlane is reported as the two points coinciding, on the picture or on
    // the board; the dialog stays open.
    if (!picture.toPlane()) {
        prompts_.message(this, UserPrompts::Icon::Error,
                         tr("The two points must differ, on the picture and on the board."));
        return;
    }
    result_ = picture;
    QDialog::accept();
}

}  // namespace marelune
