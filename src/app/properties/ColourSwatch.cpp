// The dialog goes through the prompts the swatch is given, so tests choose a colour without a
// modal loop.
#include "app/properties/ColourSwatch.h"

#include "views/UserPrompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace marelune {

// The swatch is a sunken label painted through its palette; the button sits beside it with no
// margins.
ColourSwatch::ColourSwatch(Colour colour, UserPrompts& prompts, QWidget* parent)
    : QWidget(parent), colour_(colour), swatch_(new QLabel(this)), change_(new QPushButton(tr("Change..."), this))
{
    swatch_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch_->setMinimumSize(48, 20);
    swatch_->setAlignment(Qt::AlignCenter);
    // Without background fill the label would not paint the palette's Window colour.
    swatch_->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(swatch_);
    layout->addWidget(change_);
    paint();
    connect(change_, &QPushButton::clicked, this, [this, &prompts] {
        const QColor chosen = prompts.chooseColour(this, QColor(redOf(colour_), greenOf(colour_), blueOf(colour_)));
        // An invalid colour means the dialog was cancelled: nothing changes and no signal is sent.
        if (!chosen.isValid())
            return;
        // The dialog's colour is packed back into the board's 0x00BBGGRR form; choosing one also
        // ends "None".
        colour_ = rgb(chosen.red(), chosen.green(), chosen.blue());
        none_ = false;
        paint();
        emit changed();
    });
}

void ColourSwatch::allowNone(bool none)
{
    none_ = none;
    noneButton_ = new QPushButton(tr("None"), this);
    layout()->addWidget(noneButton_);
    // Clicking "None" keeps colour_, so the last colour chosen stays readable.
    connect(noneButton_, &QPushButton::clicked, this, [this] {
        none_ = true;
        paint();
        emit changed();
    });
    paint();
}

// With no colour the swatch takes the palette's Base colour and the word "None"; otherwise it
// fills with the colour and no text.
void ColourSwatch::paint()
{
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window,
                     none_ ? palette.color(QPalette::Base) : QColor(redOf(colour_), greenOf(colour_), blueOf(colour_)));
    swatch_->setPalette(palette);
    swatch_->setText(none_ ? tr("None") : QString());
}

}  // namespace marelune
