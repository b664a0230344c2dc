// A file is checked when it is chosen and loaded when the page is written: a picture that cannot
// be used is refused with its reason then, not at the next opening of the board.
#include "app/properties/DecorationPage.h"

#include "app/properties/ColourSwatch.h"
#include "board/PlancheStd.h"
#include "platform/UserError.h"
#include "qt/QtImageDecoder.h"
#include "views/LengthField.h"
#include "views/UserPrompts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace marelune {

namespace {

// cm: x and y anywhere near a board, a length and a width no image needs more of.
constexpr DecorationPage::PerField<double> kLowest = {-1e6, -1e6, 0, 0};
constexpr DecorationPage::PerField<double> kHighest = {1e6, 1e6, 1e6, 1e5};

// Y and the width run across the board: inches alone in feet and inches.
StyleMesure styleOf(DecorationPage::Field f)
{
    using Field = DecorationPage::Field;
    return f == Field::Y || f == Field::Width ? StyleMesure::PoucesSeuls : StyleMesure::Normal;
}

}  // namespace

// The constructor reads the decoration record and its corner once, from the board as it stands,
// and fills every field from them; lengths are shown with 2 decimals in the current measurement
// system.
DecorationPage::DecorationPage(PlancheStd& board, UserPrompts& prompts, QWidget* parent)
    : PropertiesPage(prompts, parent), board_(board)
{
    const Decoration& decoration = board.getDecoration();
    const Point3d corner = board.getDecorationPosition();
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    // Being watched, a file name typed by hand marks the page modified; a text set by code does
    // not.
    file_ = watched(new QLineEdit(QString::fromStdString(decoration.fileName), this));
    change_ = new QPushButton(tr("Change..."), this);
    refresh_ = new QPushButton(tr("Refresh"), this);
    fileRow->addWidget(file_);
    fileRow->addWidget(change_);
    fileRow->addWidget(refresh_);
    layout->addWidget(new QLabel(tr("Decoration image file"), this));
    layout->addLayout(fileRow);

    const PerField<QString> names = {tr("X"), tr("Y"), tr("Length"), tr("Width")};
    // The Length field shows the record's width and the Width field its height; apply and write
    // keep the same pairing.
    const PerField<double> values = {corner.x, corner.y, decoration.width, decoration.height};
    for (const Field f : fields_.keys())
        fields_[f] = lengthField(names[f], values[f], styleOf(f));
    auto* position = new QGroupBox(tr("Position of the rear right corner"), this);
    auto* positionForm = new QFormLayout(position);
    positionForm->addRow(names[Field::X], fields_[Field::X]);
    positionForm->addRow(names[Field::Y], fields_[Field::Y]);
    auto* size = new QGroupBox(tr("Real size"), this);
    auto* sizeForm = new QFormLayout(size);
    sizeForm->addRow(names[Field::Length], fields_[Field::Length]);
    sizeForm->addRow(names[Field::Width], fields_[Field::Width]);
    layout->addWidget(position);
    layout->addWidget(size);
    // A negative colour in the record means no see-through colour: the swatch is then built with
    // colour 0 and told through allowNone that it starts with none, and transparentColour gives -1
    // back for it.
    const bool none = decoration.transparentColour < 0;
    transparent_ = new ColourSwatch(Colour(none ? 0 : decoration.transparentColour), prompts, this);
    transparent_->allowNone(none);
    auto* colourForm = new QFormLayout;
    colourForm->addRow(tr("Transparent color"), transparent_);
    layout->addLayout(colourForm);
    layout->addWidget(new QLabel(tr("You can move the decoration using the mouse\n in mode Design/Outline"), this));
    layout->addStretch();

    connect(file_, &QLineEdit::textChanged, this, &DecorationPage::updateEnabled);
    // The swatch marks the page modified without touching anything, since apply compares every
    // value with the board rather than asking what was touched.
    connect(transparent_, &ColourSwatch::changed, this, [this] { setModified(true); });
    connect(change_, &QPushButton::clicked, this, &DecorationPage::chooseFile);
    // Refresh writes and loads the image at once, before Apply, and then keeps the page modified
    // so that Apply stays enabled.
    connect(refresh_, &QPushButton::clicked, this, [this] {
        if (!validate())
            return;
        write();
        setModified(true);
    });
    // The connection above was made after the name was put in the field, so the starting enabled
    // state is set here by hand.
    updateEnabled();
}

void DecorationPage::chooseFile()
{
    // The filter reads "Images|patterns|All files (*.*)|*.*||"; with the patterns *.png and *.jpg
    // it becomes "Images|*.png;*.jpg|All files (*.*)|*.*||".
    const QString filter = tr("Images") + QLatin1Char('|') + QtImageDecoder::filePatterns().join(QLatin1Char(';')) +
                           QLatin1Char('|') + tr("All files (*.*)") + QStringLiteral("|*.*||");
    const QString chosen = prompts().openFileName(this, tr("Decoration image"), filter);
    // An empty name returns at once: the page and its fields stay as they were.
    if (chosen.isEmpty())
        return;
    CDib image;
    // The image is read before the field changes, so a refused file leaves the old name in place
    // after its reason is shown.
    try {
        image = PlancheStd::readDecorationImage(QtImageDecoder(), chosen.toStdString());
    } catch (const UserError& error) {
        prompts().message(this, UserPrompts::Icon::Error, QString::fromStdString(error.what()));
        return;
    }
    // setText fires textChanged, which enables the length fields, but not textEdited, so the file
    // field is not touched; the page is marked modified below instead.
    file_->setText(chosen);
    // A new picture starts with its own proportions, never stretched to the last one's.
    showPlacement(board_.decorationOnDeck(image.width(), image.height()));
    setModified(true);
}

// setCm fills the fields from code, so nothing is touched, and each field keeps its own style.
void DecorationPage::showPlacement(const DecorationPlacement& placement)
{
    const PerField<double> values = {placement.x, placement.y, placement.length, placement.width};
    for (const Field f : fields_.keys())
        fields_[f]->setCm(values[f], 2, styleOf(f));
}

void DecorationPage::updateEnabled()
{
    // While the file name is empty the four fields are disabled, and validate then skips them.
    for (LengthField* field : fields_)
        field->setEnabled(!file_->text().isEmpty());
}

bool DecorationPage::validate()
{
    // Each enabled field must fall within its own bounds: with a file named, a Length of -1 is
    // refused because its lowest is 0.
    for (const Field f : fields_.keys())
        if (fields_[f]->isEnabled() && !readLength(fields_[f], kLowest[f], kHighest[f]))
            return false;
    return true;
}

void DecorationPage::apply()
{
    const Decoration& d = board_.getDecoration();
    // With no file named, the board is written only when it still has a file, which clears it;
    // otherwise nothing changes.
    if (file_->text().isEmpty()) {
        if (!d.fileName.empty())
            write();
        return;
    }
    const Point3d corner = board_.getDecorationPosition();
    // The values are compared as exact doubles, so the record is written again as soon as any one
    // of the six differs from the board.
    if (file_->text().toStdString() != d.fileName || length(Field::Length) != d.width ||
        length(Field::Width) != d.height || length(Field::X) != corner.x || length(Field::Y) != corner.y ||
        transparentColour() != d.transparentColour)
        write();
}

double DecorationPage::length(Field f)
{
    // The value is dereferenced without a check, so this relies on validate having accepted the
    // field.
    return *readLength(fields_[f], kLowest[f], kHighest[f]);
}

long DecorationPage::transparentColour() const
{
    return transparent_->isNone() ? -1 : long(transparent_->colour());
}

void DecorationPage::write()
{
    // The name goes in before the image is loaded, so the load reads the new file. A refused load
    // is shown, but the transparent colour, size and position are still written.
    board_.setDecorationFile(file_->text().toStdString());
    try {
        board_.loadDecoration(QtImageDecoder());
    } catch (const UserError& error) {
        prompts().message(this, UserPrompts::Icon::Error, QString::fromStdString(error.what()));
    }
    board_.setDecorationTransparentColour(transparentColour());
    if (file_->text().isEmpty())
        return;  // no decoration: its size and place are kept for the next image
    // An image named by hand without a size yet gets the size a chosen one would.
    const CDib& image = board_.getDecorationImage();
    // Length and Width can be 0, since their lowest bound is 0. In that case a loaded image gets
    // its fitted placement, which is shown in the fields and then read back below: a name typed
    // with Length 0 ends up with the size a chosen image would get.
    if (!image.empty() && !(length(Field::Length) > 0 && length(Field::Width) > 0))
        showPlacement(board_.decorationOnDeck(image.width(), image.height()));
    board_.setDecorationSize(length(Field::Length), length(Field::Width));
    // The position takes X and Y from the fields, with a fixed third coordinate of 10.
    board_.setDecorationPosition({length(Field::X), length(Field::Y), 10});
}

}  // namespace marelune
