// The dialog goes through UserPrompts, so tests choose a colour without a modal loop.
#include "app/properties/ColourSwatch.h"

#include "views/UserPrompts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

namespace marelune {

ColourSwatch::ColourSwatch(Colour colour, QWidget* parent)
    : QWidget(parent), colour_(colour), swatch_(new QFrame(this)), change_(new QPushButton(tr("Change..."), this))
{
    swatch_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch_->setMinimumSize(48, 20);
    swatch_->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(swatch_);
    layout->addWidget(change_);
    paint();
    connect(change_, &QPushButton::clicked, this, [this] {
        const QColor chosen =
            UserPrompts::current().chooseColour(this, QColor(redOf(colour_), greenOf(colour_), blueOf(colour_)));
        if (!chosen.isValid())
            return;
        colour_ = rgb(chosen.red(), chosen.green(), chosen.blue());
        paint();
        emit changed();
    });
}

void ColourSwatch::paint()
{
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, QColor(redOf(colour_), greenOf(colour_), blueOf(colour_)));
    swatch_->setPalette(palette);
}

}  // namespace marelune
