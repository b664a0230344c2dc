// The page edits the decoration's record only; loading and drawing the image belong to the
// renderer, which reads the record when it next draws the decoration.
#include "app/properties/DecorationPage.h"

#include "views/UserPrompts.h"
#include "app/properties/ColourSwatch.h"
#include "board/PlancheStd.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace marelune {

namespace {

constexpr double kHighest[] = {1e6, 1e6, 1000000, 100000};  // x, y (any place on a board), length, width

}  // namespace

DecorationPage::DecorationPage(PlancheStd& board, QWidget* parent) : PropertiesPage(parent), board_(board)
{
    const Decoration& decoration = board.getDecoration();
    const Point3d corner = board.getDecorationPosition();
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    file_ = watched(new QLineEdit(QString::fromStdString(decoration.fileName), this));
    change_ = new QPushButton(tr("Change..."), this);
    refresh_ = new QPushButton(tr("Refresh"), this);
    fileRow->addWidget(file_);
    fileRow->addWidget(change_);
    fileRow->addWidget(refresh_);
    layout->addWidget(new QLabel(tr("Decoration image file (.bmp)"), this));
    layout->addLayout(fileRow);

    const double values[] = {corner.x, corner.y, decoration.width, decoration.height};
    for (std::size_t f = 0; f < fields_.size(); ++f)
        fields_[f] = watched(new QLineEdit(QString::number(values[f]), this));
    auto* position = new QGroupBox(tr("Position of the rear right corner"), this);
    auto* positionForm = new QFormLayout(position);
    positionForm->addRow(tr("X"), fields_[X]);
    positionForm->addRow(tr("Y"), fields_[Y]);
    auto* size = new QGroupBox(tr("Real size"), this);
    auto* sizeForm = new QFormLayout(size);
    sizeForm->addRow(tr("Length"), fields_[Length]);
    sizeForm->addRow(tr("Width"), fields_[Width]);
    layout->addWidget(position);
    layout->addWidget(size);
    transparent_ = new ColourSwatch(Colour(decoration.transparentColour < 0 ? 0 : decoration.transparentColour), this);
    auto* colourForm = new QFormLayout;
    colourForm->addRow(tr("Transparent color"), transparent_);
    layout->addLayout(colourForm);
    layout->addWidget(new QLabel(tr("You can move the decoration using the mouse\n in mode Design/Outline"), this));
    layout->addStretch();

    connect(file_, &QLineEdit::textChanged, this, &DecorationPage::updateEnabled);
    connect(transparent_, &ColourSwatch::changed, this, [this] { setModified(true); });
    connect(change_, &QPushButton::clicked, this, [this] {
        const QString chosen = UserPrompts::current().openFileName(
            this, QString(), QStringLiteral("Bitmap (*.bmp)|*.bmp|All files (*.*)|*.*||"));
        if (chosen.isEmpty())
            return;
        file_->setText(chosen);
        setModified(true);
    });
    connect(refresh_, &QPushButton::clicked, this, [this] {
        if (!validate())
            return;
        write();
        setModified(true);
    });
    updateEnabled();
}

void DecorationPage::updateEnabled()
{
    for (QLineEdit* field : fields_)
        field->setEnabled(!file_->text().isEmpty());
}

bool DecorationPage::validate()
{
    for (std::size_t f = 0; f < fields_.size(); ++f)
        if (fields_[f]->isEnabled() && !readNumber(fields_[f], f < Length ? -kHighest[f] : 0, kHighest[f]))
            return false;
    return true;
}

void DecorationPage::apply()
{
    if (file_->text().isEmpty() && board_.getDecoration().fileName.empty())
        return;
    const Decoration& d = board_.getDecoration();
    const Point3d corner = board_.getDecorationPosition();
    if (file_->text().toStdString() != d.fileName || number(Length) != d.width || number(Width) != d.height ||
        number(X) != corner.x || number(Y) != corner.y)
        write();
}

double DecorationPage::number(Field f) const
{
    return QLocale::c().toDouble(fields_[f]->text().trimmed());
}

void DecorationPage::write()
{
    board_.setDecorationFile(file_->text().toStdString());
    board_.setDecorationSize(number(Length), number(Width));
    board_.setDecorationPosition({number(X), number(Y), 10});
    board_.setDecorationTransparentColour(long(transparent_->colour()));
    board_.setModified(true);
}

}  // namespace marelune
